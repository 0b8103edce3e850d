<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AdvancedWidget</name>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>【通道选择说明】
1. R通道（红色）：提取图像中的红色分量，适用于识别红色目标/背景分离；
2. G通道（绿色）：提取图像中的绿色分量，适用于识别绿色目标/背景分离；
3. B通道（蓝色）：提取图像中的蓝色分量，适用于识别蓝色目标/背景分离；
4. H通道（色调）：HSV颜色空间的色调分量，代表颜色种类（0-179），不受亮度影响，适合颜色精准匹配；
5. S通道（饱和度）：HSV颜色空间的饱和度分量（0-255），值越高颜色越鲜艳，适合区分纯色/淡色目标；
6. V通道（明度）：HSV颜色空间的明度分量（0-255），代表亮度，适合明暗对比强烈的目标识别；

【二值化阈值作用】
阈值范围：0-255，对选中通道的像素值进行二值化处理：
- 像素值 ≥ 阈值 → 设为255（白色）；
- 像素值 ＜ 阈值 → 设为0（黑色）；

【视觉识别】
1. 降噪：过滤通道内无关的低/高亮度像素，突出目标轮廓；
2. 增强对比度：将目标与背景转化为黑白二值，提升模板匹配的准确率；
3. 简化计算：二值图像数据量小，可略微提升识别速度；
4. 适配场景：不同通道+阈值组合可适配不同光照/背景的识别场景（如H通道阈值适配颜色识别，V通道阈值适配明暗识别）。</source>
        <translation>[Channels]
1. R channel (red): the red component of the image; separates red targets from the background.
2. G channel (green): the green component; separates green targets from the background.
3. B channel (blue): the blue component; separates blue targets from the background.
4. H channel (hue): the hue of the HSV colour space, the kind of colour (0-179), independent of brightness; good for exact colour matching.
5. S channel (saturation): the saturation of the HSV colour space (0-255); higher is more vivid; tells solid from pale targets.
6. V channel (value): the brightness of the HSV colour space (0-255); good for targets with strong light and dark contrast.

[Binary threshold]
Range 0-255, applied to the pixels of the chosen channel:
- pixel value ≥ threshold → 255 (white)
- pixel value &lt; threshold → 0 (black)

[Recognition]
1. Noise reduction: drops unrelated dark or bright pixels and brings out the target&apos;s outline.
2. Contrast: turns target and background into black and white, which makes template matching more accurate.
3. Less computation: binary images are small and are recognised a little faster.
4. Scenes: channel and threshold together suit different lighting and backgrounds (e.g. an H threshold for colour, a V threshold for brightness).</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>R（红色）</source>
        <translation>R (red)</translation>
    </message>
    <message>
        <source>G（绿色）</source>
        <translation>G (green)</translation>
    </message>
    <message>
        <source>B（蓝色）</source>
        <translation>B (blue)</translation>
    </message>
    <message>
        <source>H（色调）</source>
        <translation>H (hue)</translation>
    </message>
    <message>
        <source>S（饱和度）</source>
        <translation>S (saturation)</translation>
    </message>
    <message>
        <source>V（明度）</source>
        <translation>V (value)</translation>
    </message>
    <message>
        <source>二值化阈值</source>
        <translation>Binary threshold</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>通道: %1, 阈值: %2</source>
        <translation>Channel: %1, threshold: %2</translation>
    </message>
    <message>
        <source>还未截取模版图像</source>
        <translation>No template image has been cut yet</translation>
    </message>
</context>
<context>
    <name>CameraFieldRules</name>
    <message>
        <source>曝光</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <source>%1：“%2”不在相机的步长上：从 %3 起每 %4 一档（允许范围 %5）</source>
        <translation>%1: &quot;%2&quot; is not one of the camera&apos;s steps: they start at %3 and go up by %4 (allowed range %5)</translation>
    </message>
    <message>
        <source>%1：相机没有接受“%2”，设置未改变</source>
        <translation>%1: the camera did not accept &quot;%2&quot;; the setting is unchanged</translation>
    </message>
    <message>
        <source>%1：相机接受了“%2”，但无法读回它采用的值</source>
        <translation>%1: the camera accepted &quot;%2&quot; but the value it uses cannot be read back</translation>
    </message>
    <message>
        <source>%1：相机没有采用“%2”，而是设为“%3”</source>
        <translation>%1: the camera did not use &quot;%2&quot; but set &quot;%3&quot; instead</translation>
    </message>
    <message>
        <source>曝光：%1 对应 %2 ×100 µs，超出相机的范围 %3，相机的曝光未改变</source>
        <translation>Exposure: %1 corresponds to %2 ×100 µs, which is outside the camera&apos;s range %3; the camera&apos;s exposure is unchanged</translation>
    </message>
    <message>
        <source>%1：“%2”不是相机的曝光档位（允许范围 %3）</source>
        <translation>%1: &quot;%2&quot; is not one of the camera&apos;s exposure steps (allowed range %3)</translation>
    </message>
    <message>
        <source>设置中保存的相机曝光无效。%1。相机的曝光未改变，请在设备设置中重新选择曝光。</source>
        <translation>The camera exposure stored in the settings is invalid. %1. The camera&apos;s exposure is unchanged; choose the exposure again in the device settings.</translation>
    </message>
    <message>
        <source>%1，相机的曝光未改变</source>
        <translation>%1; the camera&apos;s exposure is unchanged</translation>
    </message>
</context>
<context>
    <name>CameraMirrorCorrection</name>
    <message>
        <source>相机矫正</source>
        <translation>Camera calibration</translation>
    </message>
    <message>
        <source>操作提示：</source>
        <translation>Instructions:</translation>
    </message>
    <message>
        <source>标定成功，准备好一张纸，在纸上绘制九个圆</source>
        <translation>Calibration succeeded. Lay a sheet of paper down to mark nine circles on it</translation>
    </message>
    <message>
        <source>提示：</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>相机标定成功，接下来进行幅面校正。如果进行过幅面校正，可跳过该步骤</source>
        <translation>Camera calibration succeeded; next comes the field correction. Skip it if the field has been corrected before</translation>
    </message>
    <message>
        <source>标定成功，再对标定板采集一张图像，进行幅面矫正</source>
        <translation>Calibration succeeded. Take one more picture of the calibration board for the field correction</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>No camera found</translation>
    </message>
    <message>
        <source>相机标定成功，根据实际需要选择手动矫正或视觉矫正</source>
        <translation>Camera calibration succeeded. Choose manual or vision correction as needed</translation>
    </message>
    <message>
        <source>相机矫正失败，请重新矫正</source>
        <translation>Camera calibration failed, please calibrate again</translation>
    </message>
    <message>
        <source>按预览按钮进行采集图像，当前采集进度: %1 / %2</source>
        <translation>Press Preview to take pictures; taken so far: %1 / %2</translation>
    </message>
    <message>
        <source>正在计算矫正参数，请稍等</source>
        <translation>Computing the calibration parameters, please wait</translation>
    </message>
    <message>
        <source>相机矫正参数完成</source>
        <translation>Camera calibration parameters are ready</translation>
    </message>
    <message>
        <source>标定文件中未找到reprojection_error字段</source>
        <translation>The calibration file has no reprojection_error field</translation>
    </message>
    <message>
        <source>读取标定文件异常</source>
        <translation>The calibration file could not be read</translation>
    </message>
    <message>
        <source>当前重投影误差为: %1 像素</source>
        <translation>Reprojection error: %1 pixels</translation>
    </message>
    <message>
        <source>未检测到角点</source>
        <translation>No corners found</translation>
    </message>
    <message>
        <source>矫正完成</source>
        <translation>Correction finished</translation>
    </message>
    <message>
        <source>幅面矫正成功，准备好一张纸，进行振镜矫正</source>
        <translation>Field correction succeeded. Lay a sheet of paper down for the galvo correction</translation>
    </message>
    <message>
        <source>矫正失败，注意光线影响，可重新执行</source>
        <translation>Correction failed; check the lighting and try again</translation>
    </message>
    <message>
        <source>注：</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>矫正失败</source>
        <translation>Correction failed</translation>
    </message>
    <message>
        <source>矫正完成,注意图像是否正常，可以关闭此页面</source>
        <translation>Correction finished. Check that the image looks right; this page can be closed</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>相机校正</source>
        <translation>Camera calibration</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Red pointer</translation>
    </message>
    <message>
        <source>幅面校正</source>
        <translation>Field correction</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Autofocus</translation>
    </message>
    <message>
        <source>使能补光灯</source>
        <translation>Enable fill light</translation>
    </message>
    <message>
        <source>开启补光灯</source>
        <translation>Fill light on</translation>
    </message>
    <message>
        <source>曝光</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Fill light</translation>
    </message>
    <message>
        <source>加工功率</source>
        <translation>Laser power</translation>
    </message>
    <message>
        <source>  %</source>
        <translation>  %</translation>
    </message>
    <message>
        <source>加工速度</source>
        <translation>Marking speed</translation>
    </message>
    <message>
        <source>（mm/s）</source>
        <translation>（mm/s）</translation>
    </message>
    <message>
        <source>重新矫正相机</source>
        <translation>Recalibrate camera</translation>
    </message>
    <message>
        <source>手动矫正</source>
        <translation>Manual correction</translation>
    </message>
    <message>
        <source>视觉矫正</source>
        <translation>Vision correction</translation>
    </message>
    <message>
        <source>上一张</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>范围</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>80</source>
        <translation>80</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>发送九个圆</source>
        <translation>Send nine circles</translation>
    </message>
    <message>
        <source>抓取图像</source>
        <translation>Grab image</translation>
    </message>
    <message>
        <source>自动矫正</source>
        <translation>Auto correction</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>进行振镜校正</source>
        <translation>Correct the galvo</translation>
    </message>
    <message>
        <source>相机尚未标定；准备好一张纸，在纸上绘制九个圆</source>
        <translation>The camera is not calibrated yet; prepare a sheet of paper and mark nine circles on it</translation>
    </message>
    <message>
        <source>未识别到相机设备，振镜校正只能使用手动测量的点</source>
        <translation>No camera found: the galvo correction can only use points measured by hand</translation>
    </message>
    <message>
        <source>相机尚未标定；接下来进行幅面校正。如果进行过幅面校正，可跳过该步骤</source>
        <translation>The camera is not calibrated yet; next comes the field correction. If the field has been corrected before, this step can be skipped</translation>
    </message>
    <message>
        <source>相机尚未标定；对标定板采集一张图像，进行幅面矫正</source>
        <translation>The camera is not calibrated yet; take a picture of the calibration board to correct the field</translation>
    </message>
</context>
<context>
    <name>CaptureGuide</name>
    <message>
        <source>第%1张</source>
        <translation>Picture %1</translation>
    </message>
</context>
<context>
    <name>CorrectionFieldRules</name>
    <message>
        <source>点%1的%2坐标</source>
        <translation>Point %1 %2 coordinate</translation>
    </message>
    <message>
        <source>系数 b_%1 第%2行</source>
        <translation>Coefficient b_%1, row %2</translation>
    </message>
    <message>
        <source>圆标记尺寸</source>
        <translation>Circle mark size</translation>
    </message>
    <message>
        <source>%1：“%2”必须是奇数（允许范围 %3 内的奇数）</source>
        <translation>%1: “%2” must be odd (an odd number from %3)</translation>
    </message>
</context>
<context>
    <name>FileImport</name>
    <message>
        <source>无法导入文件 %1：%2</source>
        <translation>Could not import the file %1: %2</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>不是文件</source>
        <translation>it is not a file</translation>
    </message>
    <message>
        <source>文件无法读取（%1）</source>
        <translation>the file cannot be read (%1)</translation>
    </message>
    <message>
        <source>文件过大（超过 %1 MB）</source>
        <translation>the file is too large (over %1 MB)</translation>
    </message>
    <message>
        <source>文件为空</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>不是设置文件（内容不是文本）</source>
        <translation>not a settings file (the content is not text)</translation>
    </message>
    <message>
        <source>文件不完整（最后一行被截断）</source>
        <translation>the file is incomplete (its last line is cut off)</translation>
    </message>
    <message>
        <source>第 %1 行不是设置文件的内容</source>
        <translation>line %1 is not settings content</translation>
    </message>
    <message>
        <source>第 %1 行：节 [%2] 重复出现</source>
        <translation>line %1: the section [%2] appears twice</translation>
    </message>
    <message>
        <source>第 %1 行：键 %2 重复出现</source>
        <translation>line %1: the key %2 appears twice</translation>
    </message>
    <message>
        <source>文件中没有任何设置</source>
        <translation>the file holds no settings</translation>
    </message>
    <message>
        <source>文件格式错误（第 %1 个字节处：%2）</source>
        <translation>the format is wrong (at byte %1: %2)</translation>
    </message>
    <message>
        <source>成员 %1 重复出现</source>
        <translation>the member %1 appears twice</translation>
    </message>
    <message>
        <source>无法创建临时文件夹</source>
        <translation>a temporary folder cannot be created</translation>
    </message>
    <message>
        <source>不是设置文件</source>
        <translation>not a settings file</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>磁盘空间已满</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>磁盘为只读</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>文件为只读或已被锁定</source>
        <translation>the file is read-only or locked</translation>
    </message>
    <message>
        <source>没有写入文件夹 %1 的权限</source>
        <translation>no permission to write to the folder %1</translation>
    </message>
    <message>
        <source>文件夹 %1 不存在</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>源文件 %1 不存在或无法读取</source>
        <translation>the source file %1 is missing or cannot be read</translation>
    </message>
    <message>
        <source>没有可写入的内容</source>
        <translation>there is nothing to write</translation>
    </message>
    <message>
        <source>写入在完成前被中断</source>
        <translation>writing was interrupted before it finished</translation>
    </message>
    <message>
        <source>写入的文件不完整</source>
        <translation>the written file is incomplete</translation>
    </message>
    <message>
        <source>写入失败（%1）</source>
        <translation>writing failed (%1)</translation>
    </message>
    <message>
        <source>无法保存文件 %1：%2</source>
        <translation>Could not save the file %1: %2</translation>
    </message>
    <message>
        <source>同名的文件夹已存在</source>
        <translation>a folder of that name exists</translation>
    </message>
</context>
<context>
    <name>GeneralTitleWidget</name>
    <message>
        <source>最小化</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximise</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Restore</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>单次识别最大匹配个数阈值，规则：
- 单张图片触发一次识别流程时，系统最多识别并输出该数量的目标
- 当识别到的目标数量达到该阈值后，立即停止识别剩余目标（即使图片中还有未识别的目标）
- 参数范围：1~∞</source>
        <translation>Most matches per recognition:
- one recognition of one picture finds and reports at most this many targets
- once that many are found, recognition stops (even when the picture holds more)
- range: 1~∞</translation>
    </message>
    <message>
        <source>最低匹配分数，规则：
- 识别分数 ≥ 此值 → 判定为有效识别（保留结果）
- 识别分数 ＜ 此值 → 判定为无效识别（过滤/无法识别）
- 参数范围：0~99</source>
        <translation>Lowest match score:
- score ≥ this value → a valid match (kept)
- score &lt; this value → not a match (dropped)
- range: 0~99</translation>
    </message>
    <message>
        <source>匹配结果重叠比率阈值（IOU阈值），规则：
- 重叠面积占单个匹配框面积的比例，过滤模板匹配中的重复/重叠匹配结果，避免同一目标被多次识别
- 参数范围：（0% ~ 100%），推荐取值（1%~20%）</source>
        <translation>Overlap ratio of matches (IOU threshold):
- the overlapping area as a share of one match box; repeated or overlapping matches are dropped so that no target is found twice
- range: 0% ~ 100%, recommended 1%~20%</translation>
    </message>
    <message>
        <source>模板匹配缺陷容忍差异比率，规则：
- 待检测区域与模板的像素差异面积占比 ≤ 此值 → 即使样品有缺角等小缺陷，仍判定为合格
- 差异面积占比 ＞ 此值 → 判定为缺陷（不合格），无法通过模板识别筛选
- 参数范围：（0% ~ 100%），推荐取值（1%~10%）</source>
        <translation>Tolerated difference from the template:
- differing area ≤ this share → the part passes even with a small defect such as a chipped corner
- differing area &gt; this share → the part is defective and is not matched
- range: 0% ~ 100%, recommended 1%~10%</translation>
    </message>
    <message>
        <source>视觉定位</source>
        <translation>Vision positioning</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>幅面矫正参数无效，请先进行幅面矫正！</source>
        <translation>The field correction parameters are not valid; correct the field first!</translation>
    </message>
    <message>
        <source>相机打开失败，请检查相机连接或电源</source>
        <translation>The camera could not be opened; check its cable and power</translation>
    </message>
    <message>
        <source>还未训练模版</source>
        <translation>No template has been trained yet</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>No camera found</translation>
    </message>
    <message>
        <source>正在打开相机，请稍等</source>
        <translation>Opening the camera, please wait</translation>
    </message>
    <message>
        <source>坐标:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>灰度值:</source>
        <translation>Grey value:</translation>
    </message>
    <message>
        <source>Source Image Size</source>
        <translation>Source Image Size</translation>
    </message>
    <message>
        <source>坐标：-1,-1</source>
        <translation>Position: -1,-1</translation>
    </message>
    <message>
        <source>灰度值：-</source>
        <translation>Grey value: -</translation>
    </message>
    <message>
        <source>坐标：%1,%2</source>
        <translation>Position: %1,%2</translation>
    </message>
    <message>
        <source>灰度值：%1</source>
        <translation>Grey value: %1</translation>
    </message>
    <message>
        <source>请选择一个通道</source>
        <translation>Please choose a channel</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>还未截取模版图像!</source>
        <translation>No template image has been cut yet!</translation>
    </message>
    <message>
        <source>请先点击自动生成掩码</source>
        <translation>Click Auto mask first</translation>
    </message>
    <message>
        <source>Source Image Size：%1 x %2</source>
        <translation>Source Image Size：%1 x %2</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>相机</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>标定</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>匹配分数：</source>
        <translation>Match score:</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>自动掩码</source>
        <translation>Auto mask</translation>
    </message>
    <message>
        <source>差异比率:</source>
        <translation>Difference ratio:</translation>
    </message>
    <message>
        <source>重叠比率：</source>
        <translation>Overlap ratio:</translation>
    </message>
    <message>
        <source>手动修正掩码</source>
        <translation>Edit mask by hand</translation>
    </message>
    <message>
        <source>匹配个数：</source>
        <translation>Matches:</translation>
    </message>
    <message>
        <source>匹配方法</source>
        <translation>Matching method</translation>
    </message>
    <message>
        <source>NCC模版匹配</source>
        <translation>NCC template matching</translation>
    </message>
    <message>
        <source>边缘特征模版匹配</source>
        <translation>Edge feature template matching</translation>
    </message>
    <message>
        <source>灰度图</source>
        <translation>Greyscale</translation>
    </message>
    <message>
        <source>保存模版</source>
        <translation>Save template</translation>
    </message>
    <message>
        <source>取图</source>
        <translation>Take picture</translation>
    </message>
    <message>
        <source>读取模版</source>
        <translation>Load template</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>训练模版</source>
        <translation>Train template</translation>
    </message>
    <message>
        <source>截取模版</source>
        <translation>Cut template</translation>
    </message>
    <message>
        <source>保存源图像和模版图像</source>
        <translation>Save source and template images</translation>
    </message>
    <message>
        <source>测试边缘模版匹配算法</source>
        <translation>Test edge template matching</translation>
    </message>
    <message>
        <source>查看最佳边缘点集</source>
        <translation>Show best edge points</translation>
    </message>
    <message>
        <source>金字塔模板匹配</source>
        <translation>Pyramid template matching</translation>
    </message>
    <message>
        <source>ORB 特征点匹配</source>
        <translation>ORB feature matching</translation>
    </message>
    <message>
        <source>特征点模式融合匹配</source>
        <translation>Combined feature matching</translation>
    </message>
    <message>
        <source>轮廓检测</source>
        <translation>Contour detection</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>清空日志</source>
        <translation>Clear log</translation>
    </message>
    <message>
        <source>截取类型</source>
        <translation>Cut shape</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>未检测到有效样品</source>
        <translation>No valid part found</translation>
    </message>
    <message>
        <source>还未添加源图像</source>
        <translation>No source image yet</translation>
    </message>
    <message>
        <source>图像转换失败</source>
        <translation>Image conversion failed</translation>
    </message>
    <message>
        <source>未识别到内容</source>
        <translation>Nothing recognised</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Recognition failed</translation>
    </message>
    <message>
        <source>源图像不存在：%1</source>
        <translation>Source image not found: %1</translation>
    </message>
    <message>
        <source>模板图像不存在：%1</source>
        <translation>Template image not found: %1</translation>
    </message>
    <message>
        <source>NCC匹配器未初始化</source>
        <translation>The NCC matcher is not set up</translation>
    </message>
    <message>
        <source>源图像加载失败</source>
        <translation>The source image could not be loaded</translation>
    </message>
    <message>
        <source>模板图像加载失败</source>
        <translation>The template image could not be loaded</translation>
    </message>
    <message>
        <source>训练模版失败</source>
        <translation>Template training failed</translation>
    </message>
    <message>
        <source>NCC模版匹配结果:</source>
        <translation>NCC template matching result:</translation>
    </message>
    <message>
        <source>NCC未识别到内容</source>
        <translation>NCC recognised nothing</translation>
    </message>
    <message>
        <source>边缘模版匹配结果:</source>
        <translation>Edge template matching result:</translation>
    </message>
    <message>
        <source>边缘匹配未识别到内容</source>
        <translation>Edge matching recognised nothing</translation>
    </message>
    <message>
        <source>创建保存目录失败，请检查桌面权限</source>
        <translation>The folder to save in could not be created; check the desktop&apos;s permissions</translation>
    </message>
    <message>
        <source>源图像为空，请先取图或加载图像</source>
        <translation>No source image; take or load a picture first</translation>
    </message>
    <message>
        <source>模板图像为空，请先截取ROI模板</source>
        <translation>No template image; cut an ROI template first</translation>
    </message>
    <message>
        <source>保存成功！
文件已保存到：%1</source>
        <translation>Saved!
The file is in: %1</translation>
    </message>
    <message>
        <source>源图像保存失败
</source>
        <translation>The source image could not be saved
</translation>
    </message>
    <message>
        <source>模板图像保存失败
</source>
        <translation>The template image could not be saved
</translation>
    </message>
    <message>
        <source>还未截取模版图像</source>
        <translation>No template image has been cut yet</translation>
    </message>
    <message>
        <source>训练模版成功</source>
        <translation>Template trained</translation>
    </message>
    <message>
        <source>模板图像转换失败</source>
        <translation>Template image conversion failed</translation>
    </message>
    <message>
        <source>边缘模板训练成功</source>
        <translation>Edge template trained</translation>
    </message>
    <message>
        <source>尚未成功训练模版，无法保存！
请先截取ROI并点击【训练模版】。</source>
        <translation>No template has been trained, nothing to save!
Cut an ROI and click [Train template] first.</translation>
    </message>
    <message>
        <source>从训练快照裁剪模版失败，请重新训练。</source>
        <translation>The template could not be cut from the training picture; please train again.</translation>
    </message>
    <message>
        <source>保存模板文件</source>
        <translation>Save template file</translation>
    </message>
    <message>
        <source>模板文件 (*.zpr)</source>
        <translation>Template files (*.zpr)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法打开文件进行写入!</source>
        <translation>The file cannot be opened for writing!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>模板保存成功（含训练时原图+ROI）</source>
        <translation>Template saved (with the training picture and ROI)</translation>
    </message>
    <message>
        <source>选择模板文件</source>
        <translation>Choose template file</translation>
    </message>
    <message>
        <source>无法打开模版文件!</source>
        <translation>The template file cannot be opened!</translation>
    </message>
    <message>
        <source>该模板未保存原图，无法精确还原ROI位置，请重新取图并框选ROI。</source>
        <translation>This template holds no original picture, so the ROI cannot be placed exactly; take a picture and draw the ROI again.</translation>
    </message>
    <message>
        <source>模板加载成功，请检查ROI和预览图，确认无误后点击【训练模板】。</source>
        <translation>Template loaded. Check the ROI and the preview, then click [Train template].</translation>
    </message>
    <message>
        <source>位置%1: (%2, %3), 角度: %4°, 分数: %5</source>
        <translation>Position %1: (%2, %3), angle: %4°, score: %5</translation>
    </message>
    <message>
        <source>文件：%1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>原因：%1</source>
        <translation>Reason: %1</translation>
    </message>
    <message>
        <source>文件大于 %1 MB，不是模板文件。</source>
        <translation>The file is larger than %1 MB and is not a template file.</translation>
    </message>
    <message>
        <source>文件为空。</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>文件中没有模板参数，不是模板文件。</source>
        <translation>The file holds no template parameters and is not a template file.</translation>
    </message>
    <message>
        <source>%1 的值“%2”不是有效的数字。</source>
        <translation>The value &quot;%2&quot; of %1 is not a valid number.</translation>
    </message>
    <message>
        <source>%1 的值 %2 超出允许的范围。</source>
        <translation>The value %2 of %1 is outside the allowed range.</translation>
    </message>
    <message>
        <source>%1 的图像数据已损坏。</source>
        <translation>The picture data of %1 is damaged.</translation>
    </message>
    <message>
        <source>%1 的图像数据不完整：应有 %2 字节，实有 %3 字节。</source>
        <translation>The picture data of %1 is incomplete: %2 bytes expected, %3 bytes present.</translation>
    </message>
    <message>
        <source>%1 的图像声称有 %2×%3 像素，超出了允许的大小或文件所含的数据。</source>
        <translation>The picture of %1 claims %2×%3 pixels, more than allowed or than the file holds.</translation>
    </message>
    <message>
        <source>图像编码失败，模板文件未保存！</source>
        <translation>The picture could not be encoded; the template file was not saved!</translation>
    </message>
</context>
<context>
    <name>MaskEditorDialog</name>
    <message>
        <source>手动修正掩码（左键拖拽添加（白色）- 右键拖拽擦除（黑色））</source>
        <translation>Edit mask (drag with the left button to add (white), with the right button to erase (black))</translation>
    </message>
    <message>
        <source>左键拖拽添加（白色）
右键拖拽擦除（黑色）</source>
        <translation>Drag with the left button to add (white)
Drag with the right button to erase (black)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MatchFieldRules</name>
    <message>
        <source>匹配个数</source>
        <translation>Match count</translation>
    </message>
    <message>
        <source>匹配分数</source>
        <translation>Match score</translation>
    </message>
    <message>
        <source>重叠比率</source>
        <translation>Overlap ratio</translation>
    </message>
    <message>
        <source>差异比率</source>
        <translation>Difference ratio</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MirrorParamWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>标刻测试图形3*3</source>
        <translation>Mark 3×3 test pattern</translation>
    </message>
    <message>
        <source>设置振镜参数</source>
        <translation>Set galvo parameters</translation>
    </message>
    <message>
        <source>XY交换</source>
        <translation>Swap XY</translation>
    </message>
    <message>
        <source>X反向</source>
        <translation>Invert X</translation>
    </message>
    <message>
        <source>Y反向</source>
        <translation>Invert Y</translation>
    </message>
    <message>
        <source>标刻图形大小</source>
        <translation>Pattern size</translation>
    </message>
    <message>
        <source>标刻测试图形</source>
        <translation>Mark test pattern</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MyLabel</name>
    <message>
        <source>坐标：</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>灰度值：%1</source>
        <translation>Grey value: %1</translation>
    </message>
</context>
<context>
    <name>NinePointsCorrection</name>
    <message>
        <source>还未加载标定图像</source>
        <translation>No calibration image loaded yet</translation>
    </message>
</context>
<context>
    <name>NumberField</name>
    <message>
        <source>%1：请输入“最小-最大”两个数值，例如 %2（允许范围 %3）</source>
        <translation>%1: enter two values as “minimum-maximum”, for example %2 (allowed range %3)</translation>
    </message>
    <message>
        <source>%1：最小值 %2 大于最大值 %3</source>
        <translation>%1: the minimum %2 is greater than the maximum %3</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>NumberRule</name>
    <message>
        <source>%1：未填写数值（允许范围 %2）</source>
        <translation>%1: no value entered (allowed range %2)</translation>
    </message>
    <message>
        <source>%1：“%2”不是数字（允许范围 %3）</source>
        <translation>%1: “%2” is not a number (allowed range %3)</translation>
    </message>
    <message>
        <source>%1：“%2”的写法不明确：请用“%3”作小数点，不要使用千位分隔符（允许范围 %4）</source>
        <translation>%1: “%2” is ambiguous: use “%3” as the decimal separator and no thousands separators (allowed range %4)</translation>
    </message>
    <message>
        <source>%1：“%2”必须是整数（允许范围 %3）</source>
        <translation>%1: “%2” must be a whole number (allowed range %3)</translation>
    </message>
    <message>
        <source>%1：“%2”最多只能有 %3 位小数（允许范围 %4）</source>
        <translation>%1: “%2” may have at most %3 decimal places (allowed range %4)</translation>
    </message>
    <message>
        <source>%1：“%2”不在允许范围 %3 内</source>
        <translation>%1: “%2” is outside the allowed range %3</translation>
    </message>
    <message>
        <source>%1：当前的值 %2 不在允许范围 %3 内</source>
        <translation>%1: the current value %2 is outside the allowed range %3</translation>
    </message>
    <message>
        <source>%1：当前的值 %2 不是整数，只能按 %3 的步长标刻（允许范围 %4）</source>
        <translation>%1: the current value %2 is not a whole number; it can only be marked in steps of %3 (allowed range %4)</translation>
    </message>
</context>
<context>
    <name>USBCameraWidget</name>
    <message>
        <source>USB相机</source>
        <translation>USB camera</translation>
    </message>
    <message>
        <source>当前状态：</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>操作提示：</source>
        <translation>Instructions:</translation>
    </message>
    <message>
        <source>开启相机</source>
        <translation>Start camera</translation>
    </message>
    <message>
        <source>停止相机</source>
        <translation>Stop camera</translation>
    </message>
    <message>
        <source>采集一帧图像</source>
        <translation>Grab one frame</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>曝光</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <source>翻转角度</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>相机运行中</source>
        <translation>Camera running</translation>
    </message>
    <message>
        <source>可以截图，可以停止</source>
        <translation>Pictures can be taken; the camera can be stopped</translation>
    </message>
    <message>
        <source>相机断开</source>
        <translation>Camera disconnected</translation>
    </message>
    <message>
        <source>点击相机启动可使相机</source>
        <translation>Click Start camera to use the camera</translation>
    </message>
    <message>
        <source>无相机</source>
        <translation>No camera</translation>
    </message>
    <message>
        <source>相机未打开，或不提供此项设置</source>
        <translation>The camera is not open, or it does not offer this setting</translation>
    </message>
</context>
<context>
    <name>VisCorAdvanceParamWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>高斯模糊：</source>
        <translation>Gaussian blur:</translation>
    </message>
    <message>
        <source>自适应阈值：</source>
        <translation>Adaptive threshold:</translation>
    </message>
    <message>
        <source>开运算：</source>
        <translation>Opening:</translation>
    </message>
    <message>
        <source>闭运算：</source>
        <translation>Closing:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>高级参数设置</source>
        <translation>Advanced parameters</translation>
    </message>
    <message>
        <source>自适应阈值</source>
        <translation>Adaptive threshold</translation>
    </message>
    <message>
        <source>高斯模糊</source>
        <translation>Gaussian blur</translation>
    </message>
    <message>
        <source>开运算</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>闭运算</source>
        <translation>Closing</translation>
    </message>
</context>
<context>
    <name>VisualCorrection</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>校正范围：</source>
        <translation>Correction range:</translation>
    </message>
    <message>
        <source>点数：</source>
        <translation>Points:</translation>
    </message>
    <message>
        <source>3x3</source>
        <translation>3x3</translation>
    </message>
    <message>
        <source>5x5</source>
        <translation>5x5</translation>
    </message>
    <message>
        <source>7x7</source>
        <translation>7x7</translation>
    </message>
    <message>
        <source>9x9</source>
        <translation>9x9</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Autofocus</translation>
    </message>
    <message>
        <source>设置振镜参数</source>
        <translation>Set galvo parameters</translation>
    </message>
    <message>
        <source>标刻校正后的矩形</source>
        <translation>Mark corrected rectangle</translation>
    </message>
    <message>
        <source>工作区校正</source>
        <translation>Work area correction</translation>
    </message>
    <message>
        <source>刷新图像</source>
        <translation>Refresh image</translation>
    </message>
    <message>
        <source>多点矫正</source>
        <translation>Multi-point correction</translation>
    </message>
    <message>
        <source>校正方式</source>
        <translation>Correction method</translation>
    </message>
    <message>
        <source>图像旋转</source>
        <translation>Rotate image</translation>
    </message>
    <message>
        <source>手动点击</source>
        <translation>Click by hand</translation>
    </message>
    <message>
        <source>手动测量</source>
        <translation>Measure by hand</translation>
    </message>
    <message>
        <source>视觉识别</source>
        <translation>Vision recognition</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Auto recognition</translation>
    </message>
    <message>
        <source>圆标记尺寸</source>
        <translation>Circle mark size</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>标刻测试图案（圆形）</source>
        <translation>Mark test pattern (circles)</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>标刻校正后的圆</source>
        <translation>Mark corrected circles</translation>
    </message>
    <message>
        <source>视觉测量</source>
        <translation>Vision measurement</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>标刻测试矩形</source>
        <translation>Mark test rectangle</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>View</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>保存一张图像</source>
        <translation>Save one image</translation>
    </message>
    <message>
        <source>切换到手动设置</source>
        <translation>Switch to manual settings</translation>
    </message>
    <message>
        <source>旋转图像</source>
        <translation>Rotate image</translation>
    </message>
    <message>
        <source>b_X</source>
        <translation>b_X</translation>
    </message>
    <message>
        <source>b_Y</source>
        <translation>b_Y</translation>
    </message>
    <message>
        <source>设置参数</source>
        <translation>Set parameters</translation>
    </message>
    <message>
        <source>切换回正常模式</source>
        <translation>Back to normal mode</translation>
    </message>
    <message>
        <source>显示当前设置的参数</source>
        <translation>Show current parameters</translation>
    </message>
    <message>
        <source>导入九点数据</source>
        <translation>Import nine-point data</translation>
    </message>
    <message>
        <source>打开指定参数文件</source>
        <translation>Open parameter file</translation>
    </message>
    <message>
        <source>导入多点数据</source>
        <translation>Import multi-point data</translation>
    </message>
    <message>
        <source>保存参数到文件</source>
        <translation>Save parameters to file</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>视觉矫正</source>
        <translation>Vision correction</translation>
    </message>
    <message>
        <source>还未进行初次校正</source>
        <translation>The first correction has not been made yet</translation>
    </message>
    <message>
        <source>还未进行二次校正</source>
        <translation>The second correction has not been made yet</translation>
    </message>
    <message>
        <source>场镜大小格式有误</source>
        <translation>The field lens size is not valid</translation>
    </message>
    <message>
        <source>保存校正参数</source>
        <translation>Save correction parameters</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>参数保存成功！
文件: </source>
        <translation>Parameters saved!
File: </translation>
    </message>
    <message>
        <source>参数保存失败！</source>
        <translation>The parameters could not be saved!</translation>
    </message>
    <message>
        <source>选择校正参数文件</source>
        <translation>Choose correction parameter file</translation>
    </message>
    <message>
        <source>参数加载失败！</source>
        <translation>The parameters could not be loaded!</translation>
    </message>
    <message>
        <source>参数加载并发送成功！
文件: </source>
        <translation>Parameters loaded and sent!
File: </translation>
    </message>
    <message>
        <source>幅面矫正参数无效，请先进行幅面矫正！</source>
        <translation>The field correction parameters are not valid; correct the field first!</translation>
    </message>
    <message>
        <source>手动测量不足九个点</source>
        <translation>Fewer than nine points were measured</translation>
    </message>
    <message>
        <source>手动点击不足九个点</source>
        <translation>Fewer than nine points were clicked</translation>
    </message>
    <message>
        <source>识别不足九个点</source>
        <translation>Fewer than nine points were recognised</translation>
    </message>
    <message>
        <source>识别不足%1个圆</source>
        <translation>Fewer than %1 circles were recognised</translation>
    </message>
    <message>
        <source>9点视觉测量成功</source>
        <translation>Nine-point vision measurement succeeded</translation>
    </message>
    <message>
        <source>%1点视觉测量成功</source>
        <translation>%1-point vision measurement succeeded</translation>
    </message>
    <message>
        <source>九点校验成功</source>
        <translation>Nine-point check succeeded</translation>
    </message>
    <message>
        <source>点数请先选择为3x3</source>
        <translation>Set the points to 3x3 first</translation>
    </message>
    <message>
        <source>还未进行九点校正</source>
        <translation>The nine-point correction has not been made yet</translation>
    </message>
    <message>
        <source>二次九点校验成功</source>
        <translation>Second nine-point check succeeded</translation>
    </message>
    <message>
        <source>标记点不足%1个点</source>
        <translation>Fewer than %1 marked points</translation>
    </message>
    <message>
        <source>多点校验成功</source>
        <translation>Multi-point check succeeded</translation>
    </message>
    <message>
        <source>多次校正参数无效</source>
        <translation>The repeated correction parameters are not valid</translation>
    </message>
    <message>
        <source>选择九点坐标文件</source>
        <translation>Choose nine-point coordinate file</translation>
    </message>
    <message>
        <source>导入九点数据文件成功</source>
        <translation>Nine-point data imported</translation>
    </message>
    <message>
        <source>选择多点坐标文件</source>
        <translation>Choose multi-point coordinate file</translation>
    </message>
    <message>
        <source>文本文件 (*.txt);;所有文件 (*.*)</source>
        <translation>Text files (*.txt);;All files (*.*)</translation>
    </message>
    <message>
        <source>导入多点数据文件成功</source>
        <translation>Multi-point data imported</translation>
    </message>
    <message>
        <source>还未进行多次校正</source>
        <translation>The repeated correction has not been made yet</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>No camera found</translation>
    </message>
    <message>
        <source>正在打开相机，请稍等</source>
        <translation>Opening the camera, please wait</translation>
    </message>
    <message>
        <source>工作区域校正成功</source>
        <translation>Work area correction succeeded</translation>
    </message>
    <message>
        <source>工作区域校正失败，请重新矫正</source>
        <translation>Work area correction failed, please correct again</translation>
    </message>
    <message>
        <source>请先选择两个点</source>
        <translation>Choose two points first</translation>
    </message>
    <message>
        <source>没有可旋转的图像</source>
        <translation>No image to rotate</translation>
    </message>
    <message>
        <source>选择旋转方式</source>
        <translation>Choose rotation</translation>
    </message>
    <message>
        <source>请选择旋转方式：</source>
        <translation>How should the image turn:</translation>
    </message>
    <message>
        <source>使两点连线水平</source>
        <translation>Make the line through both points horizontal</translation>
    </message>
    <message>
        <source>使两点连线垂直</source>
        <translation>Make the line through both points vertical</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>当前没有图像可保存</source>
        <translation>No image to save</translation>
    </message>
    <message>
        <source>无法创建文件夹: </source>
        <translation>Cannot create folder: </translation>
    </message>
    <message>
        <source>原图保存失败; </source>
        <translation>The original image could not be saved; </translation>
    </message>
    <message>
        <source>无法获取视频处理线程; </source>
        <translation>The video thread is not available; </translation>
    </message>
    <message>
        <source>校正后图像为空; </source>
        <translation>The corrected image is empty; </translation>
    </message>
    <message>
        <source>校正图保存失败; </source>
        <translation>The corrected image could not be saved; </translation>
    </message>
    <message>
        <source>图像保存成功！
路径: %1</source>
        <translation>Image saved!
Path: %1</translation>
    </message>
    <message>
        <source>保存过程出错: </source>
        <translation>Error while saving: </translation>
    </message>
    <message>
        <source>无法打开文件：%1</source>
        <translation>Cannot open the file: %1</translation>
    </message>
    <message>
        <source>文件过大，不是校正参数文件。</source>
        <translation>The file is too large to be a correction parameter file.</translation>
    </message>
    <message>
        <source>第%1行无法读取：%2</source>
        <translation>Line %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>初次校正参数应各有9个，文件中为 %1。</source>
        <translation>The first correction needs 9 values per axis; the file holds %1.</translation>
    </message>
    <message>
        <source>二次校正参数应各有9个或都没有，文件中为 %1。</source>
        <translation>The second correction needs 9 values per axis or none at all; the file holds %1.</translation>
    </message>
    <message>
        <source>正向模型参数应各有9个，文件中为 %1。</source>
        <translation>The forward model needs 9 values per axis; the file holds %1.</translation>
    </message>
    <message>
        <source>文件: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>九点校正失败：点%1的逆向求解未收敛（偏差约 %2 mm），未发送任何参数。
请检查测量点的顺序和方向是否与理论点一致。</source>
        <translation>Nine-point correction failed: the inverse solution for point %1 did not converge (off by about %2 mm); no parameters were sent.
Check that the measured points are in the same order and direction as the theoretical points.</translation>
    </message>
    <message>
        <source>多点校正的结果建立在当前生效的校正之上，测量点应来自用当前校正打出的标记。
确定发送新的校正参数吗？</source>
        <translation>The multi-point correction builds on the correction currently in force: the measured points must come from marks made with that correction.
Send the new correction parameters?</translation>
    </message>
    <message>
        <source>这组测量点与得出当前校正的测量点相同：再用它校正，会把同样的偏差再补偿一次。</source>
        <translation>These measured points are the ones the current correction was made from: correcting with them again compensates the same error a second time.</translation>
    </message>
    <message>
        <source>文件过大，不是坐标文件。</source>
        <translation>The file is too large to be a point file.</translation>
    </message>
    <message>
        <source>导入失败！%1</source>
        <translation>Import failed! %1</translation>
    </message>
    <message>
        <source>文件为空。</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>第%1行无法读作坐标：%2</source>
        <translation>Line %1 cannot be read as a point: %2</translation>
    </message>
    <message>
        <source>第%1行的序号超出范围（1-9）：%2</source>
        <translation>Line %1 has an index outside 1-9: %2</translation>
    </message>
    <message>
        <source>第%1行的序号%2重复。</source>
        <translation>Line %1 repeats index %2.</translation>
    </message>
    <message>
        <source>文件中有效点数为 %1，需要正好9个点。</source>
        <translation>The file holds %1 valid points; exactly 9 are needed.</translation>
    </message>
    <message>
        <source>文件中有效点数为 %1，需要 25、49 或 81 个点。</source>
        <translation>The file holds %1 valid points; 25, 49 or 81 are needed.</translation>
    </message>
    <message>
        <source>校正范围</source>
        <translation>Correction range</translation>
    </message>
    <message>
        <source>校正参数超出范围，未发送任何参数。</source>
        <translation>A correction parameter is out of range; no parameters were sent.</translation>
    </message>
    <message>
        <source>参数文件中的校正参数超出范围，未发送任何参数。</source>
        <translation>A correction parameter in the parameter file is out of range; no parameters were sent.</translation>
    </message>
</context>
<context>
    <name>WizardFieldRules</name>
    <message>
        <source>曝光</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>加工功率</source>
        <translation>Marking power</translation>
    </message>
    <message>
        <source>加工速度</source>
        <translation>Marking speed</translation>
    </message>
</context>
</TS>
