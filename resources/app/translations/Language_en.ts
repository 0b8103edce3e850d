<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AdvParamFile</name>
    <message>
        <source>喷码速度(mm/s)</source>
        <translation>Marking speed (mm/s)</translation>
    </message>
    <message>
        <source>跳转速度(mm/s)</source>
        <translation>Jump speed (mm/s)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Power (%)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequency (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Pulse width (ns)</translation>
    </message>
    <message>
        <source>跳转延时(μs)</source>
        <translation>Jump delay (μs)</translation>
    </message>
    <message>
        <source>打点延时(μs)</source>
        <translation>Dot delay (μs)</translation>
    </message>
    <message>
        <source>喷码延时(μs)</source>
        <translation>Marking delay (μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>Corner delay (μs)</translation>
    </message>
    <message>
        <source>开光延时(μs)</source>
        <translation>Laser on delay (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Laser off delay (μs)</translation>
    </message>
    <message>
        <source>当前笔号</source>
        <translation>Current pen</translation>
    </message>
    <message>
        <source>没有保存的默认值：%1</source>
        <translation>No saved defaults: %1</translation>
    </message>
</context>
<context>
    <name>AdvancedMarkParWidget</name>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>修改默认标刻参数</source>
        <translation>Change default marking parameters</translation>
    </message>
    <message>
        <source>创建配置目录失败：</source>
        <translation>Cannot create the settings folder: </translation>
    </message>
    <message>
        <source>已创建配置目录：</source>
        <translation>Settings folder created: </translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingWidget</name>
    <message>
        <source>图层</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>恢复默认值</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <source>修改默认值</source>
        <translation>Change defaults</translation>
    </message>
    <message>
        <source>当前笔号</source>
        <translation>Current pen</translation>
    </message>
    <message>
        <source>高级参数</source>
        <translation>Advanced parameters</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>高级参数设置</source>
        <translation>Advanced parameters</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>默认值未恢复：</source>
        <translation>Defaults not restored:</translation>
    </message>
</context>
<context>
    <name>AgedMachineWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>老化时间：</source>
        <translation>Burn-in time:</translation>
    </message>
    <message>
        <source>剩余时间：</source>
        <translation>Time left:</translation>
    </message>
    <message>
        <source>打标次数：</source>
        <translation>Marking count:</translation>
    </message>
</context>
<context>
    <name>AiConversion</name>
    <message>
        <source>转换超时或启动失败</source>
        <translation>The conversion timed out or did not start</translation>
    </message>
    <message>
        <source>输入文件不存在: %1</source>
        <translation>Input file not found: %1</translation>
    </message>
    <message>
        <source>找不到 Ghostscript: %1</source>
        <translation>Ghostscript not found: %1</translation>
    </message>
    <message>
        <source>找不到 pdf2svg: %1</source>
        <translation>pdf2svg not found: %1</translation>
    </message>
    <message>
        <source>无法创建临时 PDF 文件</source>
        <translation>Cannot create the temporary PDF file</translation>
    </message>
    <message>
        <source>无法创建临时 SVG 文件</source>
        <translation>Cannot create the temporary SVG file</translation>
    </message>
    <message>
        <source>无法打开源文件: %1 (错误: %2)</source>
        <translation>Cannot open source file: %1 (error: %2)</translation>
    </message>
    <message>
        <source>无法创建目标文件: %1 (错误: %2)</source>
        <translation>Cannot create target file: %1 (error: %2)</translation>
    </message>
    <message>
        <source>Ghostscript 转换失败: %1</source>
        <translation>Ghostscript conversion failed: %1</translation>
    </message>
    <message>
        <source>pdf2svg 转换失败: %1</source>
        <translation>pdf2svg conversion failed: %1</translation>
    </message>
    <message>
        <source>生成的 SVG 文件无效或为空</source>
        <translation>The SVG file made is invalid or empty</translation>
    </message>
    <message>
        <source>无法打开 SVG 文件: %1</source>
        <translation>Cannot open SVG file: %1</translation>
    </message>
    <message>
        <source>SVG 中没有找到路径数据</source>
        <translation>The SVG holds no path data</translation>
    </message>
</context>
<context>
    <name>AmplifyWidget</name>
    <message>
        <source>扩幅</source>
        <translation>Field extension</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Running direction</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>导程校正计算</source>
        <translation>Lead correction</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Lead</translation>
    </message>
    <message>
        <source>视觉批量打标，每次识别定位打标完成后,传输带要移动的距离</source>
        <translation>Batch marking with vision: the distance the conveyor moves after each recognised part is marked</translation>
    </message>
    <message>
        <source>步进距离(mm)</source>
        <translation>Step distance (mm)</translation>
    </message>
    <message>
        <source>传输带当前向右走</source>
        <translation>Conveyor runs to the right</translation>
    </message>
    <message>
        <source>传输带当前向左走</source>
        <translation>Conveyor runs to the left</translation>
    </message>
    <message>
        <source>1、该参数作用于传输带批量打标防重码功能,不用于改变传输带实际运行方向
2、需判断传输带当前运动走向，设置好导程参数并选择与传输带当前运动方向一致的选项</source>
        <translation>1. This setting serves the duplicate-code guard of batch marking on the conveyor; it does not change the direction the conveyor runs
2. Check which way the conveyor runs, set the lead and choose the option that matches that direction</translation>
    </message>
    <message>
        <source>防重码</source>
        <translation>Duplicate-code guard</translation>
    </message>
    <message>
        <source>电机摆向</source>
        <translation>Motor direction</translation>
    </message>
    <message>
        <source>不旋转</source>
        <translation>No rotation</translation>
    </message>
    <message>
        <source>旋转90°</source>
        <translation>Rotate 90°</translation>
    </message>
</context>
<context>
    <name>AreaMirrorCorrect</name>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>The laser is not connected; check it and try again!</translation>
    </message>
    <message>
        <source>区域矫正</source>
        <translation>Area correction</translation>
    </message>
    <message>
        <source>平面场镜</source>
        <translation>Flat field lens</translation>
    </message>
    <message>
        <source>内雕场镜</source>
        <translation>Subsurface field lens</translation>
    </message>
    <message>
        <source> 区域</source>
        <translation> Area</translation>
    </message>
    <message>
        <source> 测试</source>
        <translation> Test</translation>
    </message>
    <message>
        <source>场镜1</source>
        <translation>Field lens 1</translation>
    </message>
    <message>
        <source>场镜2</source>
        <translation>Field lens 2</translation>
    </message>
    <message>
        <source>使用校正文件</source>
        <translation>Use correction file</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>视觉矫正</source>
        <translation>Vision correction</translation>
    </message>
    <message>
        <source>未使能</source>
        <translation>Disabled</translation>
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
        <source>工作范围</source>
        <translation>Working area</translation>
    </message>
    <message>
        <source>枕型</source>
        <translation>Pincushion</translation>
    </message>
    <message>
        <source>梯形</source>
        <translation>Trapezoid</translation>
    </message>
    <message>
        <source>错切</source>
        <translation>Shear</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Fiber</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Blue light</translation>
    </message>
    <message>
        <source>指引光</source>
        <translation>Guide light</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>振镜工作焦距</source>
        <translation>Galvo working distance</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Pulse width</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>出光时间</source>
        <translation>Emission time</translation>
    </message>
    <message>
        <source>光点</source>
        <translation>Dot</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>连续打圆</source>
        <translation>Continuous circles</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>振镜矫正</source>
        <translation>Galvo correction</translation>
    </message>
    <message>
        <source>相机</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>相机矫正</source>
        <translation>Camera calibration</translation>
    </message>
    <message>
        <source>导出相机数据</source>
        <translation>Export camera data</translation>
    </message>
    <message>
        <source>导入相机数据</source>
        <translation>Import camera data</translation>
    </message>
    <message>
        <source>全局参数</source>
        <translation>Global parameters</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>场镜切换</source>
        <translation>Switch field lens</translation>
    </message>
    <message>
        <source>确定要切换到 %1 吗？</source>
        <translation>Switch to %1?</translation>
    </message>
    <message>
        <source>设置成功，切换到场镜1参数</source>
        <translation>Done: field lens 1 parameters in use</translation>
    </message>
    <message>
        <source>设置成功，切换到场镜2参数</source>
        <translation>Done: field lens 2 parameters in use</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>设备连接已断开，矫正参数保存失败，确认设备已连接再进行矫正!</source>
        <translation>The device is disconnected and the correction was not saved; connect the device before correcting!</translation>
    </message>
    <message>
        <source>红光横向方向校正比例</source>
        <translation>Red pointer horizontal scale</translation>
    </message>
    <message>
        <source>红光纵向方向校正比例</source>
        <translation>Red pointer vertical scale</translation>
    </message>
    <message>
        <source>蓝光横向方向校正比例</source>
        <translation>Blue light horizontal scale</translation>
    </message>
    <message>
        <source>蓝光纵向方向校正比例</source>
        <translation>Blue light vertical scale</translation>
    </message>
    <message>
        <source>指引光横向方向校正比例</source>
        <translation>Guide light horizontal scale</translation>
    </message>
    <message>
        <source>指引光纵向方向校正比例</source>
        <translation>Guide light vertical scale</translation>
    </message>
    <message>
        <source>红光横向校正比例</source>
        <translation>Red pointer horizontal scale</translation>
    </message>
    <message>
        <source>红光纵向校正比例</source>
        <translation>Red pointer vertical scale</translation>
    </message>
    <message>
        <source>蓝光横向校正比例</source>
        <translation>Blue light horizontal scale</translation>
    </message>
    <message>
        <source>蓝光纵向校正比例</source>
        <translation>Blue light vertical scale</translation>
    </message>
    <message>
        <source>指引光光横向校正比例</source>
        <translation>Guide light horizontal scale</translation>
    </message>
    <message>
        <source>无法打开场镜文件进行读取!</source>
        <translation>The field lens file cannot be opened for reading!</translation>
    </message>
    <message>
        <source>导入设置</source>
        <translation>Import settings</translation>
    </message>
    <message>
        <source>配置文件 (*.ini)</source>
        <translation>Settings files (*.ini)</translation>
    </message>
    <message>
        <source>场镜矫正参数设置导入失败!</source>
        <translation>The field lens correction could not be imported!</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>校正文件已成功导入!</source>
        <translation>Correction file imported!</translation>
    </message>
    <message>
        <source>导出设置</source>
        <translation>Export settings</translation>
    </message>
    <message>
        <source>校正文件</source>
        <translation>Correction file</translation>
    </message>
    <message>
        <source>标定文件导出成功</source>
        <translation>Calibration file exported</translation>
    </message>
    <message>
        <source>无法打开场镜文件进行写入!</source>
        <translation>The field lens file cannot be opened for writing!</translation>
    </message>
    <message>
        <source>请先连接设备!</source>
        <translation>Connect the device first!</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>无法打开文件进行写入!</source>
        <translation>The file cannot be opened for writing!</translation>
    </message>
    <message>
        <source>配置文件 (*.cfg)</source>
        <translation>Settings files (*.cfg)</translation>
    </message>
    <message>
        <source>配置文件有错误!</source>
        <translation>The settings file has errors!</translation>
    </message>
    <message>
        <source>光源类型未设置</source>
        <translation>Source type not set</translation>
    </message>
    <message>
        <source>“%1”中有控制器不接受的值，文件未导入：</source>
        <translation>“%1” holds values the controller does not take; the file was not imported:</translation>
    </message>
    <message>
        <source>还没有视觉校正参数文件</source>
        <translation>there is no vision correction file yet</translation>
    </message>
    <message>
        <source>像素比例无效</source>
        <translation>the pixel scale is not valid</translation>
    </message>
    <message>
        <source>透视矩阵无效</source>
        <translation>the perspective matrix is not valid</translation>
    </message>
    <message>
        <source>工作区域无效</source>
        <translation>the work area is not valid</translation>
    </message>
    <message>
        <source>幅面比例无效</source>
        <translation>the field scales are not valid</translation>
    </message>
    <message>
        <source>没有可用的相机校正：%1。
请先完成相机矫正，未向设备发送任何参数。</source>
        <translation>No usable camera correction: %1.
Complete the camera correction first; no parameters were sent to the device.</translation>
    </message>
    <message>
        <source>文件：%1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>文件中没有可导入的场镜参数，不是校正文件。</source>
        <translation>The file holds no field-lens values to import and is not a correction file.</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>Cannot read the file: %1</translation>
    </message>
    <message>
        <source>文件过大，不是参数文件。</source>
        <translation>The file is too large to be a parameter file.</translation>
    </message>
    <message>
        <source>文件不是参数文件（应为一个 JSON 对象）。</source>
        <translation>The file is not a parameter file (it must be one JSON object).</translation>
    </message>
    <message>
        <source>文件只有 %1 个参数，至少应有 %2 个。</source>
        <translation>The file holds only %1 parameters; at least %2 are needed.</translation>
    </message>
</context>
<context>
    <name>AxisPage</name>
    <message>
        <source>每转脉冲数</source>
        <translation>Pulses per turn</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Gear ratio</translation>
    </message>
    <message>
        <source>电机启动速度</source>
        <translation>Motor start speed</translation>
    </message>
    <message>
        <source>振镜加速度</source>
        <translation>Galvo acceleration</translation>
    </message>
    <message>
        <source>电机默认速度</source>
        <translation>Motor default speed</translation>
    </message>
    <message>
        <source>电机最大速度</source>
        <translation>Motor maximum speed</translation>
    </message>
    <message>
        <source>电机加速度</source>
        <translation>Motor acceleration</translation>
    </message>
    <message>
        <source>振镜默认速度</source>
        <translation>Galvo default speed</translation>
    </message>
    <message>
        <source>振镜最大速度</source>
        <translation>Galvo maximum speed</translation>
    </message>
    <message>
        <source>最小坐标</source>
        <translation>Minimum position</translation>
    </message>
    <message>
        <source>最大坐标</source>
        <translation>Maximum position</translation>
    </message>
    <message>
        <source>闲置电流</source>
        <translation>Idle current</translation>
    </message>
    <message>
        <source>运行电流</source>
        <translation>Running current</translation>
    </message>
    <message>
        <source>电机运行延时</source>
        <translation>Motor run delay</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Lead</translation>
    </message>
    <message>
        <source>启动速度</source>
        <translation>Start speed</translation>
    </message>
    <message>
        <source>加速度</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>自动调节位置速度</source>
        <translation>Automatic positioning speed</translation>
    </message>
    <message>
        <source>手动调节位置速度</source>
        <translation>Manual positioning speed</translation>
    </message>
    <message>
        <source>位置偏移</source>
        <translation>Position offset</translation>
    </message>
    <message>
        <source>回零速度</source>
        <translation>Homing speed</translation>
    </message>
    <message>
        <source>回零启动速度</source>
        <translation>Homing start speed</translation>
    </message>
    <message>
        <source>回零加速度</source>
        <translation>Homing acceleration</translation>
    </message>
    <message>
        <source>回零超时</source>
        <translation>Homing timeout</translation>
    </message>
    <message>
        <source>次原点（零点偏移）</source>
        <translation>Secondary origin (zero offset)</translation>
    </message>
    <message>
        <source>移动距离</source>
        <translation>Move distance</translation>
    </message>
</context>
<context>
    <name>CalMirrorRotia</name>
    <message>
        <source>理论值</source>
        <translation>Nominal value</translation>
    </message>
    <message>
        <source>实际值</source>
        <translation>Measured value</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ColourEntryRules</name>
    <message>
        <source>填充间距</source>
        <translation>Hatch spacing</translation>
    </message>
    <message>
        <source>填充角度</source>
        <translation>Hatch angle</translation>
    </message>
    <message>
        <source>填充缩进</source>
        <translation>Hatch indent</translation>
    </message>
    <message>
        <source>最大功率%</source>
        <translation>Maximum power %</translation>
    </message>
</context>
<context>
    <name>ColourParamList</name>
    <message>
        <source>色号组 %1 的编号无效</source>
        <translation>the colour group %1 has no valid number</translation>
    </message>
    <message>
        <source>色号 %1 的参数 %2 不是数字</source>
        <translation>parameter %2 of colour %1 is not a number</translation>
    </message>
    <message>
        <source>色号 %1 的颜色值无效</source>
        <translation>the colour value of colour %1 is not valid</translation>
    </message>
    <message>
        <source>文件中没有色号</source>
        <translation>the file holds no colours</translation>
    </message>
    <message>
        <source>色号 %1</source>
        <translation>Colour %1</translation>
    </message>
    <message>
        <source>色号 %1“%2”</source>
        <translation>Colour %1 “%2”</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>……共%1个超出范围的值</source>
        <translation>… %1 values out of range in all</translation>
    </message>
    <message>
        <source>以下色号的参数超出允许范围：</source>
        <translation>These colours have parameters outside the allowed range:</translation>
    </message>
</context>
<context>
    <name>CommandGate</name>
    <message>
        <source>“%1”不是控制器的命令，未发送</source>
        <translation>“%1” is not a controller command; nothing was sent</translation>
    </message>
    <message>
        <source>%1（%2）：没有数值，未发送</source>
        <translation>%1 (%2): no value; nothing was sent</translation>
    </message>
    <message>
        <source>%1（%2）：“%3”不是控制器能读的十进制数（不能有指数、十六进制、多余的前导 0 或逗号），未发送</source>
        <translation>%1 (%2): “%3” is not a decimal number the controller can read (no exponent, hexadecimal, extra leading 0 or comma); nothing was sent</translation>
    </message>
    <message>
        <source>%1（%2）：“%3”必须是整数，未发送</source>
        <translation>%1 (%2): “%3” must be a whole number; nothing was sent</translation>
    </message>
    <message>
        <source>%1（%2）：“%3”最多只能有 %4 位小数，未发送</source>
        <translation>%1 (%2): “%3” may have at most %4 decimal places; nothing was sent</translation>
    </message>
    <message>
        <source>%1（%2）：“%3”不在允许范围 %4 内，未发送</source>
        <translation>%1 (%2): “%3” is outside the allowed range %4; nothing was sent</translation>
    </message>
    <message>
        <source>测试图形的 G 代码中有未知的字“%1”，未发送</source>
        <translation>The test pattern’s G-code holds an unknown word “%1”; nothing was sent</translation>
    </message>
    <message>
        <source>%1（%2）：“%3”应为 %4 个用逗号分隔的数值，未发送</source>
        <translation>%1 (%2): “%3” should be %4 values separated by commas; nothing was sent</translation>
    </message>
    <message>
        <source>%1（%2）：登录数据不是有效的 Base64 文本，未发送</source>
        <translation>%1 (%2): the login data is not valid Base64 text; nothing was sent</translation>
    </message>
    <message>
        <source>%1（%2）：名称或密码为空、含有控制字符或多于一个“:”，未发送</source>
        <translation>%1 (%2): the name or password is empty or holds a control character or more than one “:”; nothing was sent</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>滚轴</source>
        <translation>Roller</translation>
    </message>
    <message>
        <source>夹爪</source>
        <translation>Gripper</translation>
    </message>
    <message>
        <source>扩展轴</source>
        <translation>Extension axis</translation>
    </message>
    <message>
        <source>Z轴厚度</source>
        <translation>Z axis thickness</translation>
    </message>
    <message>
        <source>Z轴移动距离</source>
        <translation>Z axis move distance</translation>
    </message>
    <message>
        <source>开始标刻命令</source>
        <translation>Start marking command</translation>
    </message>
    <message>
        <source>开始预览命令</source>
        <translation>Start preview command</translation>
    </message>
    <message>
        <source>标刻模式</source>
        <translation>Marking mode</translation>
    </message>
    <message>
        <source>旋转轴直径</source>
        <translation>Rotary axis diameter</translation>
    </message>
    <message>
        <source>电机运行命令</source>
        <translation>Motor run command</translation>
    </message>
    <message>
        <source>电机轴号</source>
        <translation>Motor axis number</translation>
    </message>
    <message>
        <source>电机运行参数</source>
        <translation>Motor run parameter</translation>
    </message>
    <message>
        <source>电机运行距离</source>
        <translation>Motor run distance</translation>
    </message>
    <message>
        <source>设备登录</source>
        <translation>Device login</translation>
    </message>
    <message>
        <source>Wi-Fi 设置</source>
        <translation>Wi-Fi setup</translation>
    </message>
    <message>
        <source>控制器参数 $%1</source>
        <translation>Controller parameter $%1</translation>
    </message>
    <message>
        <source>测试图形的 G 指令</source>
        <translation>Test pattern G command</translation>
    </message>
    <message>
        <source>测试图形的 M 指令</source>
        <translation>Test pattern M command</translation>
    </message>
    <message>
        <source>测试图形的光源（L）</source>
        <translation>Test pattern light source (L)</translation>
    </message>
    <message>
        <source>测试图形的 X 坐标</source>
        <translation>Test pattern X coordinate</translation>
    </message>
    <message>
        <source>测试图形的 Y 坐标</source>
        <translation>Test pattern Y coordinate</translation>
    </message>
    <message>
        <source>测试图形的功率（S，0.1%）</source>
        <translation>Test pattern power (S, 0.1%)</translation>
    </message>
    <message>
        <source>测试图形的速度（F）</source>
        <translation>Test pattern speed (F)</translation>
    </message>
    <message>
        <source>测试图形的频率（Q）</source>
        <translation>Test pattern frequency (Q)</translation>
    </message>
    <message>
        <source>测试图形的出光时间（P）</source>
        <translation>Test pattern emission time (P)</translation>
    </message>
    <message>
        <source>测试图形的脉宽（P）</source>
        <translation>Test pattern pulse width (P)</translation>
    </message>
    <message>
        <source>Z轴次原点</source>
        <translation>Z axis secondary origin</translation>
    </message>
    <message>
        <source>Z轴位置</source>
        <translation>Z axis position</translation>
    </message>
    <message>
        <source>Z轴位置偏移</source>
        <translation>Z axis position offset</translation>
    </message>
    <message>
        <source>激光器%1 标刻速度</source>
        <translation>Laser %1 marking speed</translation>
    </message>
    <message>
        <source>激光器%1 跳转速度</source>
        <translation>Laser %1 jump speed</translation>
    </message>
    <message>
        <source>激光器%1 功率</source>
        <translation>Laser %1 power</translation>
    </message>
    <message>
        <source>激光器%1 频率</source>
        <translation>Laser %1 frequency</translation>
    </message>
    <message>
        <source>激光器%1 脉宽</source>
        <translation>Laser %1 pulse width</translation>
    </message>
    <message>
        <source>激光器%1 跳转延时</source>
        <translation>Laser %1 jump delay</translation>
    </message>
    <message>
        <source>激光器%1 打点延时</source>
        <translation>Laser %1 dot delay</translation>
    </message>
    <message>
        <source>激光器%1 拐点延时</source>
        <translation>Laser %1 corner delay</translation>
    </message>
    <message>
        <source>激光器%1 开光延时</source>
        <translation>Laser %1 on delay</translation>
    </message>
    <message>
        <source>激光器%1 关光延时</source>
        <translation>Laser %1 off delay</translation>
    </message>
    <message>
        <source>Z轴导程</source>
        <translation>Z axis lead</translation>
    </message>
    <message>
        <source>Z轴回零速度</source>
        <translation>Z axis homing speed</translation>
    </message>
    <message>
        <source>Z轴自动速度</source>
        <translation>Z axis automatic speed</translation>
    </message>
    <message>
        <source>Z轴手动速度</source>
        <translation>Z axis manual speed</translation>
    </message>
    <message>
        <source>Z轴每转脉冲数</source>
        <translation>Z axis pulses per turn</translation>
    </message>
    <message>
        <source>Z轴减速比</source>
        <translation>Z axis gear ratio</translation>
    </message>
    <message>
        <source>Z轴启动速度</source>
        <translation>Z axis start speed</translation>
    </message>
    <message>
        <source>Z轴加速度</source>
        <translation>Z axis acceleration</translation>
    </message>
    <message>
        <source>Z轴启动速度（回零）</source>
        <translation>Z axis start speed (homing)</translation>
    </message>
    <message>
        <source>Z轴加速度（回零）</source>
        <translation>Z axis acceleration (homing)</translation>
    </message>
    <message>
        <source>Z轴回零超时</source>
        <translation>Z axis homing timeout</translation>
    </message>
    <message>
        <source>Z轴运行电流</source>
        <translation>Z axis running current</translation>
    </message>
    <message>
        <source>%1 每转脉冲数</source>
        <translation>%1 pulses per turn</translation>
    </message>
    <message>
        <source>%1 导程</source>
        <translation>%1 lead</translation>
    </message>
    <message>
        <source>%1 减速比</source>
        <translation>%1 gear ratio</translation>
    </message>
    <message>
        <source>%1 启动速度</source>
        <translation>%1 start speed</translation>
    </message>
    <message>
        <source>%1 默认速度</source>
        <translation>%1 default speed</translation>
    </message>
    <message>
        <source>%1 最大速度</source>
        <translation>%1 maximum speed</translation>
    </message>
    <message>
        <source>%1 加速度</source>
        <translation>%1 acceleration</translation>
    </message>
    <message>
        <source>%1 振镜默认速度</source>
        <translation>%1 galvo default speed</translation>
    </message>
    <message>
        <source>%1 振镜最大速度</source>
        <translation>%1 galvo maximum speed</translation>
    </message>
    <message>
        <source>%1 振镜加速度</source>
        <translation>%1 galvo acceleration</translation>
    </message>
    <message>
        <source>%1 运行电流</source>
        <translation>%1 running current</translation>
    </message>
    <message>
        <source>%1 待机电流</source>
        <translation>%1 standby current</translation>
    </message>
    <message>
        <source>%1 运行延时</source>
        <translation>%1 run delay</translation>
    </message>
    <message>
        <source>场镜1 尺寸</source>
        <translation>Lens 1 size</translation>
    </message>
    <message>
        <source>场镜2 尺寸</source>
        <translation>Lens 2 size</translation>
    </message>
    <message>
        <source>场镜1 畸变校正 CF%1</source>
        <translation>Lens 1 distortion correction CF%1</translation>
    </message>
    <message>
        <source>场镜2 畸变校正 CF%1</source>
        <translation>Lens 2 distortion correction CF%1</translation>
    </message>
    <message>
        <source>场镜1 振镜比例 CF%1</source>
        <translation>Lens 1 galvo scale CF%1</translation>
    </message>
    <message>
        <source>场镜2 振镜比例 CF%1</source>
        <translation>Lens 2 galvo scale CF%1</translation>
    </message>
    <message>
        <source>场镜1 偏移 OF%1</source>
        <translation>Lens 1 offset OF%1</translation>
    </message>
    <message>
        <source>场镜2 偏移 OF%1</source>
        <translation>Lens 2 offset OF%1</translation>
    </message>
    <message>
        <source>场镜1 工作距离</source>
        <translation>Lens 1 working distance</translation>
    </message>
    <message>
        <source>场镜2 工作距离</source>
        <translation>Lens 2 working distance</translation>
    </message>
    <message>
        <source>功率锁存延时时间</source>
        <translation>Power latch delay</translation>
    </message>
    <message>
        <source>Mo延时时间</source>
        <translation>MO delay</translation>
    </message>
    <message>
        <source>屏幕上的光源显示</source>
        <translation>Light source shown on screen</translation>
    </message>
    <message>
        <source>指示光位置</source>
        <translation>Pointer position</translation>
    </message>
    <message>
        <source>补光灯开关</source>
        <translation>Fill light switch</translation>
    </message>
    <message>
        <source>当前场镜</source>
        <translation>Lens in use</translation>
    </message>
    <message>
        <source>脉宽频率表的行数</source>
        <translation>Rows of the pulse width and frequency table</translation>
    </message>
    <message>
        <source>脉宽频率表第 %1 行</source>
        <translation>Pulse width and frequency table, row %1</translation>
    </message>
    <message>
        <source>激光器1 功率映射 PM%1</source>
        <translation>Laser 1 power map PM%1</translation>
    </message>
    <message>
        <source>激光器2 功率映射 PM%1</source>
        <translation>Laser 2 power map PM%1</translation>
    </message>
    <message>
        <source>信号灯 SIL%1</source>
        <translation>Signal light SIL%1</translation>
    </message>
</context>
<context>
    <name>ConnectDevicesWidget</name>
    <message>
        <source>未连接设备</source>
        <translation>No device connected</translation>
    </message>
    <message>
        <source>设备连接方式：</source>
        <translation>Connection:</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>设备号：</source>
        <translation>Device:</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>连接设备</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>正在连接网络，请稍等...</source>
        <translation>Connecting to the network, please wait...</translation>
    </message>
    <message>
        <source>设备已连接</source>
        <translation>Device connected</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>设备连接已断开，如需停止加工请按急停键</source>
        <translation>The device is disconnected; press the emergency stop to stop marking</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>升级固件</source>
        <translation>Update firmware</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Connecting to the network, please wait...</translation>
    </message>
    <message>
        <source>确认将固件发送到设备？
文件：%1
大小：%2 字节
型号：%3</source>
        <translation>Send this firmware to the device?
File: %1
Size: %2 bytes
Model: %3</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Network reconnected, please try again</translation>
    </message>
    <message>
        <source>状态：就绪</source>
        <translation>State: ready</translation>
    </message>
    <message>
        <source>状态：空闲</source>
        <translation>State: idle</translation>
    </message>
    <message>
        <source>状态：走边框</source>
        <translation>State: tracing frame</translation>
    </message>
    <message>
        <source>状态：加工中</source>
        <translation>State: marking</translation>
    </message>
    <message>
        <source>状态：暂停</source>
        <translation>State: paused</translation>
    </message>
    <message>
        <source>状态：报警</source>
        <translation>State: alarm</translation>
    </message>
    <message>
        <source>状态：报警（E%1）</source>
        <translation>State: alarm (E%1)</translation>
    </message>
    <message>
        <source>状态：加工完成</source>
        <translation>State: marking finished</translation>
    </message>
    <message>
        <source>固件文件为空</source>
        <translation>The firmware file is empty</translation>
    </message>
    <message>
        <source>未连接设备或设备型号未知，无法确认固件型号</source>
        <translation>No device connected or its model is unknown, so the firmware cannot be checked</translation>
    </message>
    <message>
        <source>固件文件名与设备型号（%1）不符</source>
        <translation>The firmware file name does not match the device model (%1)</translation>
    </message>
    <message>
        <source>USB连接成功</source>
        <translation>USB connected</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Sending laser data</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Sending data failed</translation>
    </message>
    <message>
        <source>打标数据生成失败：%1</source>
        <translation>Could not create marking data: %1</translation>
    </message>
    <message>
        <source>预览数据生成失败：%1</source>
        <translation>Could not create preview data: %1</translation>
    </message>
    <message>
        <source>USB连接失败</source>
        <translation>USB connection failed</translation>
    </message>
    <message>
        <source>已连接，但未设置本站的登录密钥（LoginKey），未向控制器登录</source>
        <translation>Connected, but the site&apos;s login key (LoginKey) is not set: not logged in to the controller</translation>
    </message>
    <message>
        <source>固件已发送，设备正在升级，请勿断电</source>
        <translation>Firmware sent. The device is updating; do not switch it off.</translation>
    </message>
    <message>
        <source>固件发送失败，请检查连接后重试</source>
        <translation>Sending the firmware failed. Check the connection and try again.</translation>
    </message>
    <message>
        <source>所选文件是文本文件，不是固件映像</source>
        <translation>The selected file is a text file, not a firmware image.</translation>
    </message>
    <message>
        <source>打标数据生成已取消</source>
        <translation>Creating the marking data was cancelled</translation>
    </message>
    <message>
        <source>预览数据生成已取消</source>
        <translation>Creating the preview data was cancelled</translation>
    </message>
    <message>
        <source>设备已重新连接，固件未发送，请重新升级固件</source>
        <translation>The device is connected again; the firmware was not sent. Please start the firmware update again</translation>
    </message>
    <message>
        <source>无法重新连接设备，固件未发送</source>
        <translation>Could not reconnect to the device; the firmware was not sent</translation>
    </message>
    <message>
        <source>未连接控制器，固件未发送，请先连接设备</source>
        <translation>No controller is connected; the firmware was not sent. Please connect a device first</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>没有控制器应答</source>
        <translation>no controller answered</translation>
    </message>
    <message>
        <source>未找到控制器的USB串口</source>
        <translation>the controller&apos;s USB ports were not found</translation>
    </message>
    <message>
        <source>无法打开（%1）</source>
        <translation>cannot be opened (%1)</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>connection closed</translation>
    </message>
    <message>
        <source>USB线已拔出或控制器已断电</source>
        <translation>USB cable unplugged or controller switched off</translation>
    </message>
    <message>
        <source>当前任务可能未完成，请检查工件。</source>
        <translation>The current job may not have finished; check the workpiece.</translation>
    </message>
    <message>
        <source>只收到%1项参数</source>
        <translation>only %1 parameters received</translation>
    </message>
    <message>
        <source>控制器答复“%1”</source>
        <translation>the controller answered “%1”</translation>
    </message>
    <message>
        <source>控制器型号“%1”未知，不知道该用哪种数据格式</source>
        <translation>the controller model “%1” is unknown, so the data format to use is not known</translation>
    </message>
    <message>
        <source>%1未打开</source>
        <translation>%1 is not open</translation>
    </message>
    <message>
        <source>上一份数据仍在发送</source>
        <translation>the previous data are still being sent</translation>
    </message>
    <message>
        <source>数据为空</source>
        <translation>the data are empty</translation>
    </message>
    <message>
        <source>打标数据</source>
        <translation>Mark data</translation>
    </message>
    <message>
        <source>预览数据</source>
        <translation>Preview data</translation>
    </message>
    <message>
        <source>%1未发送：%2</source>
        <translation>%1 not sent: %2</translation>
    </message>
    <message>
        <source>%1未发送：%2。
控制器没有收到这份数据，请检查后重新开始。</source>
        <translation>%1 not sent: %2.
The controller did not receive these data; check, then start again.</translation>
    </message>
    <message>
        <source>重连4次均未成功</source>
        <translation>four reconnection attempts failed</translation>
    </message>
    <message>
        <source>%1无法重新连接（%2）</source>
        <translation>%1 could not be reconnected (%2)</translation>
    </message>
    <message>
        <source>状态：未知（未连接）</source>
        <translation>Status: unknown (not connected)</translation>
    </message>
    <message>
        <source>%1秒内未收完（已收到%2项）</source>
        <translation>not complete within %1 s (%2 received)</translation>
    </message>
    <message>
        <source>控制器%1秒内未应答</source>
        <translation>the controller did not answer within %1 s</translation>
    </message>
    <message>
        <source>控制器%1秒内未确认数据（已重发3次）</source>
        <translation>the controller did not acknowledge the data within %1 s (sent again 3 times)</translation>
    </message>
    <message>
        <source>控制器长时间无应答</source>
        <translation>the controller has not answered for a long time</translation>
    </message>
    <message>
        <source>数据连接在发送中断开</source>
        <translation>the data connection closed during the transfer</translation>
    </message>
    <message>
        <source>控制器拒绝了数据（%1）</source>
        <translation>the controller refused the data (%1)</translation>
    </message>
    <message>
        <source>%1发送失败：%2</source>
        <translation>%1 failed to send: %2</translation>
    </message>
    <message>
        <source>%1发送失败：%2。
数据未完整送达控制器，任务不会开始。请检查后重新开始，将重新发送完整数据。</source>
        <translation>%1 failed to send: %2.
The data did not reach the controller complete, so the job will not start. Check, then start again; the whole data will be sent again.</translation>
    </message>
    <message>
        <source>%1已断开（%2）</source>
        <translation>%1 disconnected (%2)</translation>
    </message>
    <message>
        <source>未找到</source>
        <translation>not found</translation>
    </message>
    <message>
        <source>USB指令串口（%1）</source>
        <translation>USB command port (%1)</translation>
    </message>
    <message>
        <source>指令端口（TCP %1）</source>
        <translation>Command port (TCP %1)</translation>
    </message>
    <message>
        <source>USB数据串口（%1）</source>
        <translation>USB data port (%1)</translation>
    </message>
    <message>
        <source>数据端口（TCP %1）</source>
        <translation>Data port (TCP %1)</translation>
    </message>
    <message>
        <source>局域网查找（UDP %1）</source>
        <translation>LAN search (UDP %1)</translation>
    </message>
    <message>
        <source>控制器参数</source>
        <translation>Controller parameters</translation>
    </message>
    <message>
        <source>正在连接USB，请稍等...</source>
        <translation>Connecting over USB, please wait...</translation>
    </message>
    <message>
        <source>正在读取控制器参数，请稍等...</source>
        <translation>Reading the controller&apos;s parameters, please wait...</translation>
    </message>
    <message>
        <source>%1已断开（%2），下次发送时自动重连</source>
        <translation>%1 disconnected (%2); it reconnects with the next send</translation>
    </message>
    <message>
        <source>%1：%2，请检查网络后点击“查找”</source>
        <translation>%1: %2; check the network, then click “Find”</translation>
    </message>
    <message>
        <source>控制器参数未读完整：%1，请重新连接</source>
        <translation>Controller parameters not read completely: %1; please reconnect</translation>
    </message>
    <message>
        <source>%1连接失败：%2，请检查后重新连接</source>
        <translation>%1 connection failed: %2; check it and reconnect</translation>
    </message>
    <message>
        <source>%1已断开：%2，请检查后重新连接</source>
        <translation>%1 disconnected: %2; check it and reconnect</translation>
    </message>
    <message>
        <source>请确认控制器已开机并与电脑在同一网络，然后点击“查找”。</source>
        <translation>Make sure the controller is switched on and on the same network as this computer, then click “Find”.</translation>
    </message>
    <message>
        <source>请检查USB线和控制器电源，然后点击“连接”。</source>
        <translation>Check the USB cable and the controller&apos;s power, then click “Connect”.</translation>
    </message>
    <message>
        <source>请确认控制器已开机、网线已接好，然后点击“连接”。</source>
        <translation>Make sure the controller is switched on and the network cable is plugged in, then click “Connect”.</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>Connect the device first</translation>
    </message>
    <message>
        <source>请等连接完成后再试。</source>
        <translation>Try again once the connection is complete.</translation>
    </message>
    <message>
        <source>与控制器的连接已断开，停止指令未能发送。
如需立即停止加工，请按设备上的急停键。</source>
        <translation>The connection to the controller is lost; the stop command could not be sent.
To stop marking at once, press the emergency stop on the machine.</translation>
    </message>
    <message>
        <source>连接被拒绝</source>
        <translation>connection refused</translation>
    </message>
    <message>
        <source>控制器关闭了连接</source>
        <translation>the controller closed the connection</translation>
    </message>
    <message>
        <source>找不到该地址</source>
        <translation>address not found</translation>
    </message>
    <message>
        <source>连接超时</source>
        <translation>connection timed out</translation>
    </message>
    <message>
        <source>网络不通</source>
        <translation>network unreachable</translation>
    </message>
</context>
<context>
    <name>CustomComboBox</name>
    <message>
        <source>Content</source>
        <translation>Content</translation>
    </message>
</context>
<context>
    <name>CustomListWidget</name>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>向上移动</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>移动到第一个</source>
        <translation>Move to top</translation>
    </message>
    <message>
        <source>向下移动</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>移动到最后一个</source>
        <translation>Move to bottom</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>设置对象名称</source>
        <translation>Set object name</translation>
    </message>
    <message>
        <source>对象名称</source>
        <translation>Object name</translation>
    </message>
</context>
<context>
    <name>CuttingLayerWidget</name>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Laser source</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Speed (mm/s)</translation>
    </message>
    <message>
        <source>通过计数</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>Max power (%)</translation>
    </message>
    <message>
        <source>Q脉冲宽度(ns)</source>
        <translation>Q pulse width (ns)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequency (kHz)</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Blue light</translation>
    </message>
    <message>
        <source>红外调Q</source>
        <translation>IR Q-switched</translation>
    </message>
    <message>
        <source>CO₂(二氧化碳)</source>
        <translation>CO₂</translation>
    </message>
    <message>
        <source>MOPA</source>
        <translation>MOPA</translation>
    </message>
    <message>
        <source>UV(紫外)</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>外部光源</source>
        <translation>External source</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>层</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>速度/功率</source>
        <translation>Speed/power</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
</context>
<context>
    <name>CuttingSettingsWidget</name>
    <message>
        <source>切割设置编辑器</source>
        <translation>Cut settings editor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Laser source</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequency (kHz)</translation>
    </message>
    <message>
        <source>速度(毫米/秒)</source>
        <translation>Speed (mm/s)</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>Max power (%)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Pulse width (ns)</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>General</translation>
    </message>
    <message>
        <source>通过次数</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>切口偏移（毫米）</source>
        <translation>Kerf offset (mm)</translation>
    </message>
    <message>
        <source>（关）</source>
        <translation>(off)</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Enable fill</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Inset</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Fill type</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Line fill</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>One-way hatch</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Two-way hatch</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Zigzag hatch</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Optimised two-way hatch</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Optimised zigzag hatch</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Blue light</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Fiber</translation>
    </message>
    <message>
        <source>MOPA</source>
        <translation>MOPA</translation>
    </message>
    <message>
        <source>CO₂(二氧化碳)</source>
        <translation>CO₂</translation>
    </message>
    <message>
        <source>UV(紫外)</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>外部光源</source>
        <translation>External source</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>(关)</source>
        <translation>(off)</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Outward</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Inward</translation>
    </message>
    <message>
        <source>%1：“%2”不是数值（允许范围 %3）</source>
        <translation>%1: &quot;%2&quot; is not a number (allowed range %3)</translation>
    </message>
    <message>
        <source>%1：功率以 1% 为单位，%2 不是整数（允许范围 %3）</source>
        <translation>%1: power is set in steps of 1%; %2 is not a whole number (allowed range %3)</translation>
    </message>
</context>
<context>
    <name>DateMappingTableWidget</name>
    <message>
        <source>周一</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>周二</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>周三</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>周日</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>自定义对应映射表</source>
        <translation>Custom mapping table</translation>
    </message>
    <message>
        <source>修改对应值</source>
        <translation>Change mapped value</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>年-自定义</source>
        <translation>Year - custom</translation>
    </message>
    <message>
        <source>月-自定义</source>
        <translation>Month - custom</translation>
    </message>
    <message>
        <source>日-自定义</source>
        <translation>Day - custom</translation>
    </message>
    <message>
        <source>星期(x)-自定义</source>
        <translation>Weekday (x) - custom</translation>
    </message>
    <message>
        <source>小时-自定义</source>
        <translation>Hour - custom</translation>
    </message>
    <message>
        <source>分钟-自定义</source>
        <translation>Minute - custom</translation>
    </message>
    <message>
        <source>秒-自定义</source>
        <translation>Second - custom</translation>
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
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
</context>
<context>
    <name>DeviceInformationWidget</name>
    <message>
        <source>设备配置</source>
        <translation>Device settings</translation>
    </message>
    <message>
        <source>Z轴</source>
        <translation>Z axis</translation>
    </message>
    <message>
        <source>滚轴</source>
        <translation>Roller</translation>
    </message>
    <message>
        <source>夹爪</source>
        <translation>Gripper</translation>
    </message>
    <message>
        <source>扩幅</source>
        <translation>Field extension</translation>
    </message>
    <message>
        <source>视觉</source>
        <translation>Vision</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>DeviceParamFields</name>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>%1：“%2”不在允许范围 %3 内，未发送</source>
        <translation>%1: &quot;%2&quot; is outside the allowed range %3; not sent.</translation>
    </message>
    <message>
        <source>%1：未填写数值（允许范围 %2），未发送</source>
        <translation>%1: no value entered (allowed range %2), not sent</translation>
    </message>
    <message>
        <source>%1：“%2”不是数字（允许范围 %3），未发送</source>
        <translation>%1: “%2” is not a number (allowed range %3), not sent</translation>
    </message>
    <message>
        <source>%1，未发送</source>
        <translation>%1; not sent</translation>
    </message>
</context>
<context>
    <name>DisclaimerDialog</name>
    <message>
        <source>免责声明</source>
        <translation>Disclaimer</translation>
    </message>
    <message>
        <source>&lt;p&gt;1&lt;/p&gt;</source>
        <translation>&lt;p&gt;1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Decline</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>Agree</translation>
    </message>
</context>
<context>
    <name>DrawToolBar</name>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>2D code</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>抓取</source>
        <translation>Grab</translation>
    </message>
    <message>
        <source>绘画</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>浮雕</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>素材</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>延时器</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>打彩</source>
        <translation>Colour marking</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polyline</translation>
    </message>
    <message>
        <source>贝塞尔曲线</source>
        <translation>Bezier curve</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Rounded rectangle</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>五边形</source>
        <translation>Pentagon</translation>
    </message>
    <message>
        <source>六边形</source>
        <translation>Hexagon</translation>
    </message>
    <message>
        <source>灰度图</source>
        <translation>Greyscale</translation>
    </message>
    <message>
        <source>3D图</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>打开图片</source>
        <translation>Open image</translation>
    </message>
    <message>
        <source>*.jpg *.png *.bmp</source>
        <translation>*.jpg *.png *.bmp</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>无法添加条形码或二维码：以下字体文件夹中没有字体文件。
%1
请放入字体文件后重新启动软件。</source>
        <translation>Cannot add a barcode or 2D code: these font folders hold no font file.
%1
Put font files there and restart the software.</translation>
    </message>
    <message>
        <source>3DMark</source>
        <translation>3D Mark</translation>
    </message>
    <message>
        <source>文件中没有可添加的对象</source>
        <translation>The file holds no object that can be added</translation>
    </message>
    <message>
        <source>未能添加文件 %1：%2</source>
        <translation>Could not add the file %1: %2</translation>
    </message>
    <message>
        <source>%1 个轮廓超出坐标范围</source>
        <translation>%1 outline(s) beyond the coordinate range</translation>
    </message>
    <message>
        <source>%1 个轮廓含有无效数值</source>
        <translation>%1 outline(s) with invalid numbers</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>已添加文件 %1，其中 %2 个轮廓被略去：%3</source>
        <translation>Added the file %1; %2 of its outlines were left out: %3</translation>
    </message>
    <message>
        <source>无法读取该文件</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 等 %2 个文件</source>
        <translation>%1 and others, %2 files in all</translation>
    </message>
    <message>
        <source>不支持的文件类型</source>
        <translation>this kind of file is not supported</translation>
    </message>
    <message>
        <source>（未读取：%1）</source>
        <translation> (not read: %1)</translation>
    </message>
    <message>
        <source>已添加文件 %1，以下内容未读取：%2</source>
        <translation>Added the file %1; not read: %2</translation>
    </message>
    <message>
        <source>；以下内容未读取：%1</source>
        <translation>; not read: %1</translation>
    </message>
    <message>
        <source>%1 个文字</source>
        <translation>%1 text(s)</translation>
    </message>
    <message>
        <source>%1 个图像</source>
        <translation>%1 image(s)</translation>
    </message>
    <message>
        <source>%1 个点</source>
        <translation>%1 point(s)</translation>
    </message>
    <message>
        <source>%1 个填充图案</source>
        <translation>%1 hatch(es)</translation>
    </message>
    <message>
        <source>%1 条射线</source>
        <translation>%1 ray(s)</translation>
    </message>
    <message>
        <source>%1 条构造线</source>
        <translation>%1 construction line(s)</translation>
    </message>
    <message>
        <source>%1 个宽线</source>
        <translation>%1 trace(s)</translation>
    </message>
    <message>
        <source>%1 个三维面</source>
        <translation>%1 3D face(s)</translation>
    </message>
    <message>
        <source>%1 个尺寸标注</source>
        <translation>%1 dimension(s)</translation>
    </message>
    <message>
        <source>%1 条引线</source>
        <translation>%1 leader(s)</translation>
    </message>
    <message>
        <source>%1 个无法绘制的引用</source>
        <translation>%1 reference(s) that cannot be drawn</translation>
    </message>
</context>
<context>
    <name>ExportMaterialTestingWidget</name>
    <message>
        <source>导出材料测试预设</source>
        <translation>Export material test presets</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>Select none</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>Invert selection</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>导入材料测试预设</source>
        <translation>Import material test presets</translation>
    </message>
    <message>
        <source>导出预设文件</source>
        <translation>Export preset file</translation>
    </message>
    <message>
        <source>PELK 文件 (*.pelk)</source>
        <translation>PELK files (*.pelk)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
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
    <name>FillWidget</name>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Enable fill</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Line fill</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Inset</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Fill type</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>One-way hatch</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Two-way hatch</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Zigzag hatch</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Optimised two-way hatch</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Optimised zigzag hatch</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>填充线间距不能为 0 或负数！</source>
        <translation>The hatch spacing cannot be 0 or negative!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>正在生成填充…</source>
        <translation>Generating the fill…</translation>
    </message>
</context>
<context>
    <name>GeneralSettingWidget</name>
    <message>
        <source>对象名称：</source>
        <translation>Object name:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>GeneralTitleWidget</name>
    <message>
        <source>最小化</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximise</translation>
    </message>
</context>
<context>
    <name>GrabPlateWidget</name>
    <message>
        <source>夹爪</source>
        <translation>Gripper</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Running direction</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>电机摆向</source>
        <translation>Motor direction</translation>
    </message>
    <message>
        <source>横着放</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>竖着放</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>直径</source>
        <translation>Diameter</translation>
    </message>
</context>
<context>
    <name>HelpWidget</name>
    <message>
        <source>软件信息</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>硬件版本</source>
        <translation>Hardware version</translation>
    </message>
    <message>
        <source>内核版本</source>
        <translation>Kernel version</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Software version</translation>
    </message>
    <message>
        <source>固件版本</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>双击显示SN条形码</source>
        <translation>Double-click to show the serial number barcode</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWindow</name>
    <message>
        <source>图像预览</source>
        <translation>Image preview</translation>
    </message>
    <message>
        <source>打开相机</source>
        <translation>Open camera</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>ImgRCLibrary</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>选择素材文件</source>
        <translation>Choose library file</translation>
    </message>
    <message>
        <source>支持文件(*.jpg *.jpeg *.png *.bmp *.gif *.dxf *.cad *.svg *.plt *.ai *.nc)</source>
        <translation>Supported files (*.jpg *.jpeg *.png *.bmp *.gif *.dxf *.cad *.svg *.plt *.ai *.nc)</translation>
    </message>
    <message>
        <source>选择图片库文件夹</source>
        <translation>Choose image library folder</translation>
    </message>
    <message>
        <source>从列表移除</source>
        <translation>Remove from list</translation>
    </message>
</context>
<context>
    <name>ImportProgress</name>
    <message>
        <source>正在读取 %1 …</source>
        <translation>Reading %1…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
</context>
<context>
    <name>ItemArrayDialog</name>
    <message>
        <source>阵列</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>操作精度(mm)</source>
        <translation>Step (mm)</translation>
    </message>
    <message>
        <source>列数</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>行数</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>中心列距(mm)</source>
        <translation>Column pitch (mm)</translation>
    </message>
    <message>
        <source>中心行距(mm)</source>
        <translation>Row pitch (mm)</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>偏移X(mm)</source>
        <translation>Offset X (mm)</translation>
    </message>
    <message>
        <source>偏移Y(mm)</source>
        <translation>Offset Y (mm)</translation>
    </message>
    <message>
        <source>红光指引</source>
        <translation>Red pointer</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>阵列的副本过多：%1 列 × %2 行共 %3 个，最多 %4 个。</source>
        <translation>Too many copies in the array: %1 columns × %2 rows make %3; at most %4 are allowed.</translation>
    </message>
    <message>
        <source>%1：阵列只有一个单元格，没有可偏移的单元格；请先把列数或行数设为 2 以上</source>
        <translation>%1: the array has a single cell, so there is no cell to offset; first set the columns or rows to 2 or more</translation>
    </message>
    <message>
        <source>%1：没有选中要偏移的单元格；请先在左侧预览中点选单元格</source>
        <translation>%1: no cell to offset is selected; first click the cells in the preview on the left</translation>
    </message>
</context>
<context>
    <name>JobChecks</name>
    <message>
        <source>开始失败</source>
        <translation>Start failed</translation>
    </message>
    <message>
        <source>走边框失败</source>
        <translation>Frame tracing failed</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>Connect the device first</translation>
    </message>
    <message>
        <source>%1的“%2”页</source>
        <translation>%1, “%2” tab</translation>
    </message>
    <message>
        <source>“%1”页</source>
        <translation>“%1” tab</translation>
    </message>
    <message>
        <source>预览的边框用指引光画出</source>
        <translation>the preview outline is drawn with the guide light</translation>
    </message>
    <message>
        <source>打标数据使用这组比例</source>
        <translation>the marking data use these scales</translation>
    </message>
    <message>
        <source>%1的比例（%2）：%3</source>
        <translation>%1 – scale (%2): %3</translation>
    </message>
    <message>
        <source>控制器没有报告这个任务要用的振镜比例，所有点都会落在场的中心：</source>
        <translation>The controller reports no galvo scale this job uses, so every point would land on the field centre:</translation>
    </message>
    <message>
        <source>请在“设置 &gt; 矫正”中设置后再试。</source>
        <translation>Set it in “Settings &gt; Correction” and try again.</translation>
    </message>
    <message>
        <source>控制器也没有报告激光器类型（$LATY），请在“设置 &gt; 激光器”中设置。</source>
        <translation>The controller reports no laser type ($LATY) either; set it in “Settings &gt; Laser”.</translation>
    </message>
    <message>
        <source>未发送任何数据。</source>
        <translation>Nothing was sent.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>第%1个对象</source>
        <translation>Object %1</translation>
    </message>
    <message>
        <source>模型</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>以下对象的坐标超出了打标数据能表示的范围，未发送任何数据：</source>
        <translation>These objects have coordinates beyond what the marking data can hold; nothing was sent:</translation>
    </message>
    <message>
        <source>超出打标范围</source>
        <translation>Beyond the marking field</translation>
    </message>
    <message>
        <source>%1个对象超出了振镜的打标范围，最远超出 %2 mm，超出的部分不会标在画布上的位置。
是否继续？</source>
        <translation>%1 object(s) reach beyond the galvo&apos;s marking field, by up to %2 mm; the parts beyond it will not be marked where the canvas shows them.
Continue?</translation>
    </message>
    <message>
        <source>以下条码无法生成，未发送任何数据：</source>
        <translation>These barcodes cannot be made; nothing was sent:</translation>
    </message>
    <message>
        <source>%1“%2”：字体 %3 中没有 %4</source>
        <translation>%1 “%2”: font %3 has no %4</translation>
    </message>
    <message>
        <source>以下对象含有所选字体中没有的字符，这些字符将无法标刻，未发送任何数据：</source>
        <translation>These objects hold characters their font does not have, which cannot be marked; nothing was sent:</translation>
    </message>
    <message>
        <source>请为这些对象选择包含这些字符的字体后再试。</source>
        <translation>Choose a font that has these characters for these objects and try again.</translation>
    </message>
    <message>
        <source>这个任务中没有要标刻的内容，未发送任何数据。</source>
        <translation>This job has nothing to mark; nothing was sent.</translation>
    </message>
    <message>
        <source>所有对象的“是否加工”都设为“否”。</source>
        <translation>Every object has “Process” set to “No”.</translation>
    </message>
    <message>
        <source>……共%1个对象</source>
        <translation>… %1 objects in all</translation>
    </message>
    <message>
        <source>以下对象没有要标刻的填充线或轮廓：</source>
        <translation>These objects have no fill lines or outline to mark:</translation>
    </message>
    <message>
        <source>请为它们打开填充（间距大于 0）或轮廓后再试。</source>
        <translation>Switch on their fill (with a spacing above 0) or their outline and try again.</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>以下对象的填充未能生成，未发送任何数据：</source>
        <translation>The fill of the following objects could not be made; no data was sent:</translation>
    </message>
    <message>
        <source>请加大填充间距或缩小对象后再试。</source>
        <translation>Increase the fill spacing or make the objects smaller, then try again.</translation>
    </message>
    <message>
        <source>以下对象的源文件在工程中找不到，这些对象没有可标刻的内容，未发送任何数据：</source>
        <translation>The source files of the following objects are missing from the project, so these objects have nothing to mark. Nothing was sent:</translation>
    </message>
    <message>
        <source>请重新导入这些文件，或删除这些对象后再试。</source>
        <translation>Import these files again, or delete these objects, and try again.</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequency (kHz)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>控制器没有报告激光器类型（$LATY），不知道测试图形会用哪个激光器标出。</source>
        <translation>The controller did not report the laser type ($LATY), so it is not known which laser would mark the test pattern.</translation>
    </message>
    <message>
        <source>请在“设置 &gt; 激光器”中设置后再试。</source>
        <translation>Set it under “Settings &gt; Laser” and try again.</translation>
    </message>
    <message>
        <source>以下对象的图片或图纸没有被完整读取，这些对象没有可标刻的内容，未发送任何数据：</source>
        <translation>The picture or drawing of the following objects was never read whole; these objects have nothing to mark. Nothing was sent:</translation>
    </message>
    <message>
        <source>以下对象的参数超出允许范围，未发送任何数据：</source>
        <translation>The parameters of these objects are outside their allowed range; nothing was sent:</translation>
    </message>
    <message>
        <source>请在标刻面板中改正后再试。</source>
        <translation>Correct them in the marking panel and try again.</translation>
    </message>
    <message>
        <source>以下颜色的参数超出允许范围，未发送任何数据：</source>
        <translation>These colours have parameters outside the allowed range; nothing was sent:</translation>
    </message>
    <message>
        <source>请在彩图打标的“高级”中改正这些颜色后再试。</source>
        <translation>Correct these colours under “Advanced” in colour-image marking and try again.</translation>
    </message>
    <message>
        <source>填充%1：</source>
        <translation>Fill %1: </translation>
    </message>
    <message>
        <source>填充：</source>
        <translation>Fill: </translation>
    </message>
    <message>
        <source>%1（图层“%2”）</source>
        <translation>%1 (layer “%2”)</translation>
    </message>
</context>
<context>
    <name>LaserParamRanges</name>
    <message>
        <source>%1 应在 %2 ~ %3 之间（脉宽 %4 的上限）</source>
        <translation>%1 must be between %2 and %3 (the limit of pulse width %4)</translation>
    </message>
    <message>
        <source>%1 应在 %2 ~ %3 之间</source>
        <translation>%1 must be between %2 and %3</translation>
    </message>
    <message>
        <source>%1 应大于 %2 且不超过 %3</source>
        <translation>%1 must be above %2 and at most %3</translation>
    </message>
</context>
<context>
    <name>LaserProgressDialog</name>
    <message>
        <source>正在处理中...</source>
        <translation>Working...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>LaserSources</name>
    <message>
        <source>激光器</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>激光光源0</source>
        <translation>Laser source 0</translation>
    </message>
    <message>
        <source>激光光源1</source>
        <translation>Laser source 1</translation>
    </message>
    <message>
        <source>指引光</source>
        <translation>Guide light</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Laser source</translation>
    </message>
    <message>
        <source>指引速度(mm/s)</source>
        <translation>Pointer speed (mm/s)</translation>
    </message>
    <message>
        <source>喷码速度(mm/s)</source>
        <translation>Marking speed (mm/s)</translation>
    </message>
    <message>
        <source>跳转速度(mm/s)</source>
        <translation>Jump speed (mm/s)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Power (%)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequency (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Pulse width (ns)</translation>
    </message>
    <message>
        <source>跳转延时(μs)</source>
        <translation>Jump delay (μs)</translation>
    </message>
    <message>
        <source>打点延时(μs)</source>
        <translation>Dot delay (μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>Corner delay (μs)</translation>
    </message>
    <message>
        <source>开光延时(μs)</source>
        <translation>Laser on delay (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Laser off delay (μs)</translation>
    </message>
    <message>
        <source>激光参数默认</source>
        <translation>Default laser parameters</translation>
    </message>
    <message>
        <source>功率映射</source>
        <translation>Power mapping</translation>
    </message>
    <message>
        <source>UV参数</source>
        <translation>UV parameters</translation>
    </message>
    <message>
        <source>PWM反相</source>
        <translation>Invert PWM</translation>
    </message>
    <message>
        <source>GATE反相</source>
        <translation>Invert GATE</translation>
    </message>
    <message>
        <source>MOPA参数</source>
        <translation>MOPA parameters</translation>
    </message>
    <message>
        <source>功率锁存延时时间(μs)</source>
        <translation>Power latch delay (μs)</translation>
    </message>
    <message>
        <source>Mo延时时间(ms)</source>
        <translation>MO delay (ms)</translation>
    </message>
    <message>
        <source>脉宽频率参数表</source>
        <translation>Pulse width and frequency table</translation>
    </message>
    <message>
        <source>激光器状态输入</source>
        <translation>Laser state inputs</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>S1反相</source>
        <translation>Invert S1</translation>
    </message>
    <message>
        <source>S2反相</source>
        <translation>Invert S2</translation>
    </message>
    <message>
        <source>外部光源</source>
        <translation>External source</translation>
    </message>
    <message>
        <source>预电离</source>
        <translation>Pre-ionisation</translation>
    </message>
    <message>
        <source>预电离频率</source>
        <translation>Pre-ionisation frequency</translation>
    </message>
    <message>
        <source>预电离功率</source>
        <translation>Pre-ionisation power</translation>
    </message>
    <message>
        <source>红光控制输出</source>
        <translation>Red pointer output</translation>
    </message>
    <message>
        <source>指引红光(RL1)常出光</source>
        <translation>Guide red light (RL1) always on</translation>
    </message>
    <message>
        <source>对焦红光(RL2)常出光</source>
        <translation>Focus red light (RL2) always on</translation>
    </message>
    <message>
        <source>Fiber</source>
        <translation>Fiber</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
</context>
<context>
    <name>LayerFileParams</name>
    <message>
        <source>图层文件“%1”的填充间距“%2”不是大于 0 的数值（允许范围 %3）</source>
        <translation>The fill spacing &quot;%2&quot; in the layer file &quot;%1&quot; is not a number greater than 0 (allowed range %3)</translation>
    </message>
</context>
<context>
    <name>LiftPulses</name>
    <message>
        <source>步进深度 %1 mm 无法由Z轴走出：每个脉冲 %2 mm，最接近的深度为 %3 mm 和 %4 mm，请输入其中之一。</source>
        <translation>The Z axis cannot reach a step depth of %1 mm: one pulse is %2 mm, the nearest depths are %3 mm and %4 mm; enter one of them.</translation>
    </message>
</context>
<context>
    <name>ListItemDelegate</name>
    <message>
        <source>蓝光</source>
        <translation>Blue light</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Red pointer</translation>
    </message>
    <message>
        <source>红光/蓝光</source>
        <translation>Red/blue light</translation>
    </message>
</context>
<context>
    <name>MarerialCutPreviewWindow</name>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Speed: %1 毫米/秒</source>
        <translation>Speed: %1 mm/s</translation>
    </message>
    <message>
        <source>Frequency: %1 kHz</source>
        <translation>Frequency: %1 kHz</translation>
    </message>
    <message>
        <source>Pulse: %1 ns</source>
        <translation>Pulse: %1 ns</translation>
    </message>
</context>
<context>
    <name>MarkColoursAdvanceWidget</name>
    <message>
        <source>粉色</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>青蓝色</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>浅黄绿色</source>
        <translation>Light yellow-green</translation>
    </message>
    <message>
        <source>渐变粉</source>
        <translation>Pink gradient</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>粉褐色</source>
        <translation>Pinkish brown</translation>
    </message>
    <message>
        <source>橙白色</source>
        <translation>Orange-white</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>颜色色号：</source>
        <translation>Colour number:</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>修改颜色色号</source>
        <translation>Change colour number</translation>
    </message>
    <message>
        <source>修改色号名称</source>
        <translation>Rename colour</translation>
    </message>
    <message>
        <source>修改标刻参数</source>
        <translation>Change marking parameters</translation>
    </message>
    <message>
        <source>修改填充参数</source>
        <translation>Change hatch parameters</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>导入配置文件</source>
        <translation>Import settings file</translation>
    </message>
    <message>
        <source>导出配置文件</source>
        <translation>Export settings file</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请先选择一个颜色项</source>
        <translation>Choose a colour first</translation>
    </message>
    <message>
        <source>选中的项无效</source>
        <translation>The chosen entry is not valid</translation>
    </message>
    <message>
        <source>新颜色%1</source>
        <translation>New colour %1</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Choose colour</translation>
    </message>
    <message>
        <source>设置颜色名称</source>
        <translation>Set colour name</translation>
    </message>
    <message>
        <source>颜色名称</source>
        <translation>Colour name</translation>
    </message>
    <message>
        <source>请先选择要删除的颜色项</source>
        <translation>Choose the colours to delete first</translation>
    </message>
    <message>
        <source>确定要删除选中的 %1 个颜色吗？此操作不可撤销。</source>
        <translation>Delete the %1 chosen colours? This cannot be undone.</translation>
    </message>
    <message>
        <source>确定要删除颜色&quot;%1&quot;吗？此操作不可撤销。</source>
        <translation>Delete colour &quot;%1&quot;? This cannot be undone.</translation>
    </message>
    <message>
        <source>确定要删除当前选中的颜色吗？此操作不可撤销。</source>
        <translation>Delete the chosen colour? This cannot be undone.</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirm delete</translation>
    </message>
    <message>
        <source>导出色号配置</source>
        <translation>Export colour settings</translation>
    </message>
    <message>
        <source>配置文件 (*.ini)</source>
        <translation>Settings files (*.ini)</translation>
    </message>
    <message>
        <source>未找到当前配置文件，无法导出。</source>
        <translation>The current settings file was not found, nothing to export.</translation>
    </message>
    <message>
        <source>配置文件已成功导出！</source>
        <translation>Settings file exported!</translation>
    </message>
    <message>
        <source>导入色号配置</source>
        <translation>Import colour settings</translation>
    </message>
    <message>
        <source>确认导入</source>
        <translation>Confirm import</translation>
    </message>
    <message>
        <source>导入新配置将覆盖当前所有色号设置。</source>
        <translation>Importing replaces all current colour settings.</translation>
    </message>
    <message>
        <source>此操作不可撤销，确定继续吗？</source>
        <translation>This cannot be undone. Continue?</translation>
    </message>
    <message>
        <source>确定导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>选中的文件无效。</source>
        <translation>The chosen file is not valid.</translation>
    </message>
    <message>
        <source>无法创建配置目录。</source>
        <translation>The settings folder cannot be created.</translation>
    </message>
    <message>
        <source>无法读取源文件：%1</source>
        <translation>Cannot read source file: %1</translation>
    </message>
    <message>
        <source>无法写入配置文件：%1</source>
        <translation>Cannot write settings file: %1</translation>
    </message>
    <message>
        <source>配置文件导入成功！界面已刷新。</source>
        <translation>Settings file imported! The view has been refreshed.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation>Export failed: %1</translation>
    </message>
    <message>
        <source>当前色号设置未更改。</source>
        <translation>The current colour settings were not changed.</translation>
    </message>
</context>
<context>
    <name>MarkColoursWidget</name>
    <message>
        <source>打彩图预览</source>
        <translation>Colour marking preview</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>图像为空，无法显示</source>
        <translation>The image is empty and cannot be shown</translation>
    </message>
    <message>
        <source>提取轮廓</source>
        <translation>Extract contours</translation>
    </message>
    <message>
        <source>正在处理中...</source>
        <translation>Working...</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>正在提取轮廓，请等待完成后再关闭窗口!</source>
        <translation>Extracting contours; wait until it is finished before closing the window!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>轮廓%1</source>
        <translation>Contour %1</translation>
    </message>
    <message>
        <source>自动配色</source>
        <translation>Auto colours</translation>
    </message>
    <message>
        <source>当前没有可重新配色的轮廓</source>
        <translation>No contours to recolour</translation>
    </message>
    <message>
        <source>无法获取原始图像</source>
        <translation>The original image is not available</translation>
    </message>
    <message>
        <source>确定重新配色</source>
        <translation>Recolour</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>重新自动配色</source>
        <translation>Recolour automatically</translation>
    </message>
    <message>
        <source>这将重置所有轮廓的色号配置，并根据图像颜色重新自动分配。
确定要继续吗？</source>
        <translation>This resets the colour of every contour and assigns new ones from the image&apos;s colours.
Continue?</translation>
    </message>
    <message>
        <source>无对应色组名</source>
        <translation>No matching colour group</translation>
    </message>
    <message>
        <source>未找到色组名</source>
        <translation>Colour group not found</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirm delete</translation>
    </message>
    <message>
        <source>确定要删除当前选中的轮廓吗？此操作不可撤销。</source>
        <translation>Delete the chosen contour? This cannot be undone.</translation>
    </message>
    <message>
        <source>选择笔号颜色</source>
        <translation>Choose pen colour</translation>
    </message>
    <message>
        <source>选择高亮颜色</source>
        <translation>Choose highlight colour</translation>
    </message>
    <message>
        <source>轮廓号：</source>
        <translation>Contour no.:</translation>
    </message>
    <message>
        <source>当前色组名：</source>
        <translation>Colour group name:</translation>
    </message>
    <message>
        <source>设置色号</source>
        <translation>Set colour number</translation>
    </message>
    <message>
        <source>色组号：</source>
        <translation>Colour group:</translation>
    </message>
    <message>
        <source>色组号:</source>
        <translation>Colour group:</translation>
    </message>
    <message>
        <source>色组名：</source>
        <translation>Group name:</translation>
    </message>
    <message>
        <source>清除当前色号</source>
        <translation>Clear colour number</translation>
    </message>
    <message>
        <source>删除轮廓</source>
        <translation>Delete contour</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>显示所有轮廓号</source>
        <translation>Show all contour numbers</translation>
    </message>
    <message>
        <source>只显示选中轮廓号</source>
        <translation>Show selected contour numbers only</translation>
    </message>
    <message>
        <source>设置编号颜色</source>
        <translation>Number colour</translation>
    </message>
    <message>
        <source>专注模式</source>
        <translation>Focus mode</translation>
    </message>
    <message>
        <source>设置高亮轮廓粗细</source>
        <translation>Highlight width</translation>
    </message>
    <message>
        <source>设置高亮轮廓颜色</source>
        <translation>Highlight colour</translation>
    </message>
    <message>
        <source>颜色库为空，请先在颜色库中添加颜色</source>
        <translation>The colour library is empty; add colours to it first</translation>
    </message>
    <message>
        <source>色号%1</source>
        <translation>Colour %1</translation>
    </message>
    <message>
        <source>颜色“%1”：%2</source>
        <translation>Colour “%1”: %2</translation>
    </message>
    <message>
        <source>彩色图像</source>
        <translation>Colour image</translation>
    </message>
    <message>
        <source>正在提取彩色图像轮廓…</source>
        <translation>Extracting the colour image’s contours…</translation>
    </message>
</context>
<context>
    <name>MarkParamRules</name>
    <message>
        <source>速度(mm/s)</source>
        <translation>Speed (mm/s)</translation>
    </message>
    <message>
        <source>功率%</source>
        <translation>Power %</translation>
    </message>
    <message>
        <source>标刻次数</source>
        <translation>Mark count</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Pulse width</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequency (kHz)</translation>
    </message>
    <message>
        <source>电机速度</source>
        <translation>Motor speed</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>Delay</translation>
    </message>
</context>
<context>
    <name>MarkSettingsWidget</name>
    <message>
        <source>蓝光</source>
        <translation>Blue light</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Fiber</translation>
    </message>
    <message>
        <source>MOPA</source>
        <translation>MOPA</translation>
    </message>
    <message>
        <source>CO₂(二氧化碳)</source>
        <translation>CO₂</translation>
    </message>
    <message>
        <source>UV(紫外)</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>外部光源</source>
        <translation>External source</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Don&apos;t use</translation>
    </message>
    <message>
        <source>厚度：</source>
        <translation>Thickness:</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>设备未连接，厚度未发送</source>
        <translation>The device is not connected; the thickness was not sent</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>沒有对象进行加工</source>
        <translation>No objects to mark</translation>
    </message>
    <message>
        <source>沒有对象可以进行预览</source>
        <translation>No objects to preview</translation>
    </message>
    <message>
        <source>当前激光器处于报警状态</source>
        <translation>The laser is in alarm</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Generating laser data</translation>
    </message>
    <message>
        <source>当前发送进度</source>
        <translation>Sending</translation>
    </message>
    <message>
        <source>当前进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>正在标刻中...</source>
        <translation>Marking...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Previewing</translation>
    </message>
    <message>
        <source>红光数据已发送</source>
        <translation>Red pointer data sent</translation>
    </message>
    <message>
        <source>打标数据已发送</source>
        <translation>Marking data sent</translation>
    </message>
    <message>
        <source>当前生成进度</source>
        <translation>Generating</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>The laser is not connected; check it and try again!</translation>
    </message>
    <message>
        <source>标刻设置</source>
        <translation>Marking</translation>
    </message>
    <message>
        <source>标刻模式</source>
        <translation>Marking mode</translation>
    </message>
    <message>
        <source>平面标刻</source>
        <translation>Flat marking</translation>
    </message>
    <message>
        <source>滚轴标刻</source>
        <translation>Roller marking</translation>
    </message>
    <message>
        <source>夹爪标刻</source>
        <translation>Gripper marking</translation>
    </message>
    <message>
        <source>扩幅标刻</source>
        <translation>Wide-format marking</translation>
    </message>
    <message>
        <source>批量打标</source>
        <translation>Batch marking</translation>
    </message>
    <message>
        <source>直径：</source>
        <translation>Diameter:</translation>
    </message>
    <message>
        <source>图层</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Laser source</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Red pointer</translation>
    </message>
    <message>
        <source>是否加工</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>Initialise</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Autofocus</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Pulse width</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequency (kHz)</translation>
    </message>
    <message>
        <source>功率%</source>
        <translation>Power %</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Speed (mm/s)</translation>
    </message>
    <message>
        <source>电机速度</source>
        <translation>Motor speed</translation>
    </message>
    <message>
        <source>标刻次数</source>
        <translation>Mark count</translation>
    </message>
    <message>
        <source>选择加工</source>
        <translation>Selected only</translation>
    </message>
    <message>
        <source>连续加工</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>关闭背景图</source>
        <translation>Hide background</translation>
    </message>
    <message>
        <source>指示轮廓</source>
        <translation>Show outline</translation>
    </message>
    <message>
        <source>自动对焦：</source>
        <translation>Autofocus:</translation>
    </message>
    <message>
        <source>批量填充:</source>
        <translation>Batch fill:</translation>
    </message>
    <message>
        <source>打开相机</source>
        <translation>Open camera</translation>
    </message>
    <message>
        <source>设置模版</source>
        <translation>Set template</translation>
    </message>
    <message>
        <source>关闭相机</source>
        <translation>Close camera</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>批量填充</source>
        <translation>Batch fill</translation>
    </message>
    <message>
        <source>第%1个对象</source>
        <translation>Object %1</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>对象</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>以下对象的填充未能生成，对象现在不带这些填充，开始打标或预览时会被拒绝：</source>
        <translation>The fill of the following objects could not be made; the objects are now without it, and Start or preview will be refused:</translation>
    </message>
    <message>
        <source>请加大填充间距或缩小对象后再试。</source>
        <translation>Increase the fill spacing or make the objects smaller, then try again.</translation>
    </message>
    <message>
        <source>已勾选“%1”，但没有选中任何对象，未发送任何数据。
请先选中要加工的对象，或取消勾选“%1”后再试。</source>
        <translation>“%1” is checked but no object is selected; nothing was sent.
Select the objects to mark, or clear “%1”, and try again.</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>%1：控制器的脉宽表中没有 %2 ns，最接近的是 %3 ns</source>
        <translation>%1: the controller’s pulse width table has no %2 ns; the closest is %3 ns</translation>
    </message>
    <message>
        <source>图层未应用，对象未做任何更改。</source>
        <translation>The layer was not applied; the object was not changed.</translation>
    </message>
    <message>
        <source>彩色图像处理已取消，未生成激光数据</source>
        <translation>Colour image processing cancelled; no laser data generated</translation>
    </message>
    <message>
        <source>%1：控制器只接受整毫米的夹爪直径，%2 mm 无法发送</source>
        <translation>%1: the controller takes the gripper diameter in whole millimetres only; %2 mm cannot be sent</translation>
    </message>
    <message>
        <source>未发送任何数据。</source>
        <translation>Nothing was sent.</translation>
    </message>
</context>
<context>
    <name>MarkTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>打标</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>预估时间：</source>
        <translation>Estimated time:</translation>
    </message>
    <message>
        <source>计时时间：</source>
        <translation>Elapsed time:</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Resume</translation>
    </message>
</context>
<context>
    <name>MatchManage</name>
    <message>
        <source>流水线移动中...</source>
        <translation>Conveyor moving...</translation>
    </message>
    <message>
        <source>视觉定位中...</source>
        <translation>Locating by vision...</translation>
    </message>
    <message>
        <source>激光标刻中...</source>
        <translation>Laser marking...</translation>
    </message>
    <message>
        <source>USB连接已经断开</source>
        <translation>USB disconnected</translation>
    </message>
    <message>
        <source>网络已断开</source>
        <translation>Network disconnected</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法打开文件进行追加写入!</source>
        <translation>Cannot open the file to append!</translation>
    </message>
    <message>
        <source>缺少模版偏移参数，请重新设置模版</source>
        <translation>The template offsets are missing; set the template again</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>The laser is not connected; check it and try again!</translation>
    </message>
    <message>
        <source>已发送自动对焦指令，设备正在对焦</source>
        <translation>Autofocus command sent; the device is focusing.</translation>
    </message>
    <message>
        <source>打标数据生成失败：%1</source>
        <translation>Could not create marking data: %1</translation>
    </message>
</context>
<context>
    <name>MaterialDepotWidget</name>
    <message>
        <source>材料库</source>
        <translation>Material library</translation>
    </message>
    <message>
        <source>选择库</source>
        <translation>Choose library</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>取消加载</source>
        <translation>Unload</translation>
    </message>
    <message>
        <source>管理库</source>
        <translation>Manage libraries</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>从层
新建</source>
        <translation>New from
layer</translation>
    </message>
    <message>
        <source>编辑参数</source>
        <translation>Edit parameters</translation>
    </message>
    <message>
        <source>编辑描述</source>
        <translation>Edit description</translation>
    </message>
    <message>
        <source>对象参数导入</source>
        <translation>Take object parameters</translation>
    </message>
    <message>
        <source>重复</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>材料名称</source>
        <translation>Material name</translation>
    </message>
    <message>
        <source>厚度</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>无厚度</source>
        <translation>No thickness</translation>
    </message>
    <message>
        <source>毫米</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Description</translation>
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
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>请先选择一个描述项！</source>
        <translation>Choose a description first!</translation>
    </message>
    <message>
        <source>请选择具体的描述项进行导入！</source>
        <translation>Choose a description entry to import into!</translation>
    </message>
    <message>
        <source>该配置项没有可分配的参数！</source>
        <translation>This entry has no parameters to assign!</translation>
    </message>
    <message>
        <source>请先选中视图中的一个对象！</source>
        <translation>Select an object in the view first!</translation>
    </message>
    <message>
        <source>请先选择材料库中的一个描述项！</source>
        <translation>Choose a description in the material library first!</translation>
    </message>
    <message>
        <source>请选择具体的描述项（第二层子项）进行参数导入！</source>
        <translation>Choose a description entry (second level) to take the parameters!</translation>
    </message>
    <message>
        <source>对象参数已成功导入到当前选中项！</source>
        <translation>The object&apos;s parameters were taken into the chosen entry!</translation>
    </message>
    <message>
        <source>请补全内容：材料名称不能为空！</source>
        <translation>Incomplete: the material name cannot be empty!</translation>
    </message>
    <message>
        <source>请补全内容：标题不能为空！</source>
        <translation>Incomplete: the title cannot be empty!</translation>
    </message>
    <message>
        <source>请补全内容：描述不能为空！</source>
        <translation>Incomplete: the description cannot be empty!</translation>
    </message>
    <message>
        <source>该配置已存在，无需重复添加！</source>
        <translation>This entry exists already!</translation>
    </message>
    <message>
        <source>请选择具体的描述项（第二层子项）进行删除！</source>
        <translation>Choose a description entry (second level) to delete!</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirm delete</translation>
    </message>
    <message>
        <source>确定要删除该描述项吗？</source>
        <translation>Delete this description?</translation>
    </message>
    <message>
        <source>&lt;无库&gt;</source>
        <translation>&lt;no library&gt;</translation>
    </message>
    <message>
        <source>(文件缺失)</source>
        <translation>(file missing)</translation>
    </message>
    <message>
        <source>加载库</source>
        <translation>Load library</translation>
    </message>
    <message>
        <source>Material Library (*.cot)</source>
        <translation>Material Library (*.cot)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>选择的文件不存在！</source>
        <translation>The chosen file does not exist!</translation>
    </message>
    <message>
        <source>加载库文件失败！</source>
        <translation>The library file could not be loaded!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>保存文件失败！</source>
        <translation>The file could not be saved!</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>Saved!</translation>
    </message>
    <message>
        <source>新建库</source>
        <translation>New library</translation>
    </message>
    <message>
        <source>当前库中有未保存的内容，是否先保存？</source>
        <translation>The current library has unsaved changes. Save them first?</translation>
    </message>
    <message>
        <source>保存库</source>
        <translation>Save library</translation>
    </message>
    <message>
        <source>保存更改</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>当前有未保存的更改，是否保存为库文件？</source>
        <translation>There are unsaved changes. Save them as a library file?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>库加载失败</source>
        <translation>Library could not be loaded</translation>
    </message>
    <message>
        <source>库加载失败: %1
是否取消链接该库？</source>
        <translation>The library could not be loaded: %1
Unlink this library?</translation>
    </message>
    <message>
        <source>取消链接库</source>
        <translation>Unlink library</translation>
    </message>
    <message>
        <source>当前未选中任何库！</source>
        <translation>No library chosen!</translation>
    </message>
    <message>
        <source>确认移除</source>
        <translation>Confirm removal</translation>
    </message>
    <message>
        <source>取消加载的库不再由任何设备使用。
您要将其从列表中移除吗？</source>
        <translation>The unloaded library is no longer used by any device.
Remove it from the list?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>默认项无法重命名！</source>
        <translation>The default entry cannot be renamed!</translation>
    </message>
    <message>
        <source>文件缺失，无法重命名！</source>
        <translation>The file is missing and cannot be renamed!</translation>
    </message>
    <message>
        <source>名称不能为空！</source>
        <translation>The name cannot be empty!</translation>
    </message>
    <message>
        <source>不能使用该名称！</source>
        <translation>This name cannot be used!</translation>
    </message>
    <message>
        <source>名称已存在</source>
        <translation>Name exists</translation>
    </message>
    <message>
        <source>该名称已存在，是否覆盖其内容？</source>
        <translation>This name exists already. Replace its content?</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>操作失败！请检查文件是否被占用。</source>
        <translation>Failed! Check whether the file is in use.</translation>
    </message>
    <message>
        <source>文件重命名失败！请检查文件是否被占用。</source>
        <translation>The file could not be renamed! Check whether it is in use.</translation>
    </message>
    <message>
        <source>请先加载一个有效的库作为基准！</source>
        <translation>Load a valid library as the base first!</translation>
    </message>
    <message>
        <source>选择要合并的库</source>
        <translation>Choose library to merge</translation>
    </message>
    <message>
        <source>库合并成功，并已自动加载！</source>
        <translation>Libraries merged and loaded!</translation>
    </message>
    <message>
        <source>将库另存为</source>
        <translation>Save library as</translation>
    </message>
    <message>
        <source>合并库</source>
        <translation>Merge libraries</translation>
    </message>
    <message>
        <source>未命名库</source>
        <translation>Untitled library</translation>
    </message>
    <message>
        <source>材料库文件不完整或已损坏（缺少 %1）</source>
        <translation>the material library file is incomplete or damaged (%1 is missing)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>材料“%1”的以下参数超出允许范围，未导入任何参数：</source>
        <translation>The following parameters of material &quot;%1&quot; are outside the allowed range; no parameters were imported:</translation>
    </message>
    <message>
        <source>请在材料库中修改后再导入。</source>
        <translation>Correct them in the material library, then import again.</translation>
    </message>
    <message>
        <source>图层“%1”的以下参数不能存入材料库，材料库未做任何更改：</source>
        <translation>The following parameters of layer &quot;%1&quot; cannot be stored in the material library; the library was not changed:</translation>
    </message>
    <message>
        <source>请在图层参数中改正后再试。</source>
        <translation>Correct them in the layer parameters and try again.</translation>
    </message>
</context>
<context>
    <name>MaterialMatrixProcessWidget</name>
    <message>
        <source>预设</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>垂直/行</source>
        <translation>Vertical/rows</translation>
    </message>
    <message>
        <source>水平/列</source>
        <translation>Horizontal/columns</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>数量：</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>参数：</source>
        <translation>Parameter:</translation>
    </message>
    <message>
        <source>最小：</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>最大：</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Y中心：</source>
        <translation>Y centre:</translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>X中心：</source>
        <translation>X centre:</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>编辑材料设置</source>
        <translation>Edit material settings</translation>
    </message>
    <message>
        <source>编辑文本设置</source>
        <translation>Edit text settings</translation>
    </message>
    <message>
        <source>编辑边缘设置</source>
        <translation>Edit border settings</translation>
    </message>
    <message>
        <source>启用文本</source>
        <translation>Enable text</translation>
    </message>
    <message>
        <source>启用边缘</source>
        <translation>Enable border</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>毫米</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>材料测试</source>
        <translation>Material test</translation>
    </message>
    <message>
        <source>将当前值保存为预设</source>
        <translation>Save current values as preset</translation>
    </message>
    <message>
        <source>删除当前所选的预设</source>
        <translation>Delete chosen preset</translation>
    </message>
    <message>
        <source>导入预设</source>
        <translation>Import presets</translation>
    </message>
    <message>
        <source>导出预设</source>
        <translation>Export presets</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>Connect the device first</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>走边框失败</source>
        <translation>Frame tracing failed</translation>
    </message>
    <message>
        <source>开始失败</source>
        <translation>Start failed</translation>
    </message>
    <message>
        <source>正在生成数据</source>
        <translation>Generating data</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Sending laser data</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>-----内置预设-----</source>
        <translation>----- Built-in presets -----</translation>
    </message>
    <message>
        <source>-----用户预设-----</source>
        <translation>----- User presets -----</translation>
    </message>
    <message>
        <source>预设名称</source>
        <translation>Preset name</translation>
    </message>
    <message>
        <source>(副本)</source>
        <translation>(copy)</translation>
    </message>
    <message>
        <source>覆盖预设</source>
        <translation>Overwrite preset</translation>
    </message>
    <message>
        <source>预设 %1 与 %2 保存在同一个文件中，是否覆盖预设 %1？</source>
        <translation>Presets %1 and %2 are stored in one file; overwrite preset %1?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Cannot open the file</translation>
    </message>
    <message>
        <source>删除材料测试预设</source>
        <translation>Delete material test preset</translation>
    </message>
    <message>
        <source>您确定要删除预设 %1 吗？</source>
        <translation>Delete preset %1?</translation>
    </message>
    <message>
        <source>选择导入文件</source>
        <translation>Choose file to import</translation>
    </message>
    <message>
        <source>PELK 文件 (*.pelk)</source>
        <translation>PELK files (*.pelk)</translation>
    </message>
    <message>
        <source>文件格式不正确</source>
        <translation>The file format is wrong</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>间隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>通过次数</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Q脉冲宽度</source>
        <translation>Q pulse width</translation>
    </message>
    <message>
        <source>毫米/秒</source>
        <translation>mm/s</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 数量</source>
        <translation>%1 count</translation>
    </message>
    <message>
        <source>%1 高度</source>
        <translation>%1 height</translation>
    </message>
    <message>
        <source>%1 宽度</source>
        <translation>%1 width</translation>
    </message>
    <message>
        <source>%1 Y中心</source>
        <translation>%1 Y centre</translation>
    </message>
    <message>
        <source>%1 X中心</source>
        <translation>%1 X centre</translation>
    </message>
    <message>
        <source>%1 %2最小值</source>
        <translation>%1: minimum %2</translation>
    </message>
    <message>
        <source>%1 %2最大值</source>
        <translation>%1: maximum %2</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>未发送任何数据。</source>
        <translation>No data was sent.</translation>
    </message>
    <message>
        <source>%1：功率从 %2% 到 %3% 分 %4 步，第 %5 步为 %6%，而标刻只能按 1% 的步长。请改变最小值、最大值或数量。</source>
        <translation>%1: power from %2% to %3% in %4 steps makes step %5 %6%, but marking works in steps of 1%. Change the minimum, the maximum or the count.</translation>
    </message>
</context>
<context>
    <name>MaterialParWidget</name>
    <message>
        <source>当前没有可导出的图层配置！</source>
        <translation>No layer settings to export!</translation>
    </message>
    <message>
        <source>成功导出 %1 个图层配置到：
%2</source>
        <translation>%1 layer settings exported to:
%2</translation>
    </message>
    <message>
        <source>导入失败：无法打开文件！</source>
        <translation>Import failed: the file cannot be opened!</translation>
    </message>
    <message>
        <source>导入失败：文件格式错误或已损坏！</source>
        <translation>Import failed: the file is in the wrong format or damaged!</translation>
    </message>
    <message>
        <source>导入失败：配置文件为空！</source>
        <translation>Import failed: the settings file is empty!</translation>
    </message>
    <message>
        <source>成功导入 %1 个图层配置，界面已刷新！</source>
        <translation>%1 layer settings imported; the view has been refreshed!</translation>
    </message>
    <message>
        <source>
其中覆盖本地同名图层 %1 个，旧配置已自动备份到 LayerConfig_Backup_xxx 目录。</source>
        <translation>
%1 local layers of the same name were replaced; their old settings are backed up in the LayerConfig_Backup_xxx folder.</translation>
    </message>
    <message>
        <source>
%1 个图层配置无法写入，原文件保持不变。</source>
        <translation>
%1 layer settings could not be written; their files are unchanged.</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Blue light</translation>
    </message>
    <message>
        <source>红外调Q</source>
        <translation>IR Q-switched</translation>
    </message>
    <message>
        <source>红外MOPA</source>
        <translation>IR MOPA</translation>
    </message>
    <message>
        <source>CO₂(二氧化碳)</source>
        <translation>CO₂</translation>
    </message>
    <message>
        <source>UV(紫外)</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>外部光源</source>
        <translation>External source</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>图层参数设置</source>
        <translation>Layer parameters</translation>
    </message>
    <message>
        <source>MOPA</source>
        <translation>MOPA</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Line fill</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>One-way hatch</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Two-way hatch</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Zigzag hatch</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Optimised two-way hatch</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Optimised zigzag hatch</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>打标速度(mm/s)</source>
        <translation>Marking speed (mm/s)</translation>
    </message>
    <message>
        <source>轴速度(mm/s)</source>
        <translation>Axis speed (mm/s)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Power (%)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequency (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Pulse width (ns)</translation>
    </message>
    <message>
        <source>开光延时(μs)</source>
        <translation>Laser on delay (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Laser off delay (μs)</translation>
    </message>
    <message>
        <source>喷码延时(μs)</source>
        <translation>Marking delay (μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>Corner delay (μs)</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Laser source</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>(关)</source>
        <translation>(off)</translation>
    </message>
    <message>
        <source>切口偏移(毫米)</source>
        <translation>Kerf offset (mm)</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Enable fill</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Inset</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Fill type</translation>
    </message>
    <message>
        <source>图层名称</source>
        <translation>Layer name</translation>
    </message>
    <message>
        <source>导入材料参数</source>
        <translation>Import material parameters</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>General</translation>
    </message>
    <message>
        <source>导出图层参数</source>
        <translation>Export layer parameters</translation>
    </message>
    <message>
        <source>导入图层参数</source>
        <translation>Import layer parameters</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Advanced settings</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>笔号</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Outward</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Inward</translation>
    </message>
    <message>
        <source>返回标刻参数界面</source>
        <translation>Back to marking parameters</translation>
    </message>
    <message>
        <source>图层名称不能为空！</source>
        <translation>The layer name cannot be empty!</translation>
    </message>
    <message>
        <source>图层名称无效，请更换名称！</source>
        <translation>The layer name is not valid; choose another!</translation>
    </message>
    <message>
        <source>图层名称 &quot;%1&quot; 已存在，请更换名称！</source>
        <translation>Layer &quot;%1&quot; exists already; choose another name!</translation>
    </message>
    <message>
        <source>图层重命名失败，文件可能被占用。</source>
        <translation>The layer could not be renamed; its file may be in use.</translation>
    </message>
    <message>
        <source>设置材质名称</source>
        <translation>Set material name</translation>
    </message>
    <message>
        <source>材质名称</source>
        <translation>Material name</translation>
    </message>
    <message>
        <source>选择笔号颜色</source>
        <translation>Choose pen colour</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>导出图层配置</source>
        <translation>Export layer settings</translation>
    </message>
    <message>
        <source>图层配置文件 (*.json);;所有文件 (*)</source>
        <translation>Layer settings files (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>导入图层配置</source>
        <translation>Import layer settings</translation>
    </message>
    <message>
        <source>请先在图层列表中选中一个目标图层！</source>
        <translation>Choose a target layer in the layer list first!</translation>
    </message>
    <message>
        <source>重命名图层文件失败！</source>
        <translation>The layer file could not be renamed!</translation>
    </message>
    <message>
        <source>图层 &quot;%1&quot; 已重命名为 &quot;%2&quot; 并更新参数！</source>
        <translation>Layer &quot;%1&quot; renamed to &quot;%2&quot; and its parameters updated!</translation>
    </message>
    <message>
        <source>已创建新图层 &quot;%1&quot; 并分配参数！</source>
        <translation>New layer &quot;%1&quot; created with the parameters!</translation>
    </message>
    <message>
        <source>
以下文件没有可读取的参数，未导出：%1</source>
        <translation>
These files hold no readable parameters and were not exported: %1</translation>
    </message>
    <message>
        <source>
其余 %1 个图层没有保存过参数（使用默认参数），未导出。</source>
        <translation>
The other %1 layers have never been saved (they use the default parameters) and were not exported.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>材料“%1”的以下参数超出了图层允许的范围，未导入任何参数：</source>
        <translation>These values of material “%1” are outside what the layer allows; nothing was imported:</translation>
    </message>
    <message>
        <source>请在材料库中修改后再导入。</source>
        <translation>Correct them in the material library, then import again.</translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation>Export failed: %1</translation>
    </message>
    <message>
        <source>
图层配置 %1 无效，未导入任何图层。</source>
        <translation>
The layer configuration %1 is not valid; no layer was imported.</translation>
    </message>
    <message>
        <source>导入失败：%1</source>
        <translation>Import failed: %1</translation>
    </message>
    <message>
        <source>同名文件夹已存在</source>
        <translation>a folder of that name exists</translation>
    </message>
    <message>
        <source>图层参数保存失败：%1</source>
        <translation>The layer parameters were not saved: %1</translation>
    </message>
    <message>
        <source>%1：%2，应在 %3 之间</source>
        <translation>%1: %2, should be within %3</translation>
    </message>
    <message>
        <source>以下笔号的修改尚未保存：%1
是否保存？</source>
        <translation>The changes to these pens have not been saved: %1
Save them?</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MergeDepotWidget</name>
    <message>
        <source>合并库</source>
        <translation>Merge libraries</translation>
    </message>
    <message>
        <source>结果:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>如果是相同的名称：</source>
        <translation>When the names are the same:</translation>
    </message>
    <message>
        <source>将我的设置替换为新设置</source>
        <translation>Replace my settings with the new ones</translation>
    </message>
    <message>
        <source>保留原位置</source>
        <translation>Keep the original</translation>
    </message>
    <message>
        <source>重命名新位置</source>
        <translation>Rename the new one</translation>
    </message>
    <message>
        <source>重命名原位置</source>
        <translation>Rename the original</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>保存合并后的库</source>
        <translation>Save merged library</translation>
    </message>
    <message>
        <source>Material Library (*.cot)</source>
        <translation>Material Library (*.cot)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>保存文件失败！</source>
        <translation>The file could not be saved!</translation>
    </message>
</context>
<context>
    <name>MessageboxDialog</name>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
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
        <source>:/Message/成功.png</source>
        <translation>:/Message/成功.png</translation>
    </message>
    <message>
        <source>:/Message/失败.png</source>
        <translation>:/Message/失败.png</translation>
    </message>
    <message>
        <source>:/Message/警告.png</source>
        <translation>:/Message/警告.png</translation>
    </message>
    <message>
        <source>:/Message/提示.png</source>
        <translation>:/Message/提示.png</translation>
    </message>
</context>
<context>
    <name>ModelExtentRules</name>
    <message>
        <source>模型的坐标超出了可以计算的范围</source>
        <translation>the model&apos;s coordinates are beyond the range that can be computed</translation>
    </message>
    <message>
        <source>模型没有尺寸：所有顶点都在同一点上</source>
        <translation>the model has no size: all its vertices lie on one point</translation>
    </message>
    <message>
        <source>模型最长边 %1 mm，按最小比例 %2 缩放后仍有 %3 mm，超出了打标数据最多能表示的 %4 mm</source>
        <translation>the model&apos;s longest side is %1 mm; even at the smallest scale, %2, it is still %3 mm, more than the %4 mm the marking data can hold</translation>
    </message>
</context>
<context>
    <name>ModifyColorsParameters</name>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>One-way hatch</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Two-way hatch</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Zigzag hatch</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Optimised two-way hatch</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Optimised zigzag hatch</translation>
    </message>
    <message>
        <source>频率：</source>
        <translation>Frequency:</translation>
    </message>
    <message>
        <source>功率：</source>
        <translation>Power:</translation>
    </message>
    <message>
        <source>速度：</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>脉宽：</source>
        <translation>Pulse width:</translation>
    </message>
    <message>
        <source>加工次数：</source>
        <translation>Passes:</translation>
    </message>
    <message>
        <source>标刻参数</source>
        <translation>Marking parameters</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Enable fill</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Line fill</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Inset</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Fill type</translation>
    </message>
    <message>
        <source>填充参数</source>
        <translation>Hatch parameters</translation>
    </message>
    <message>
        <source>修改标刻参数</source>
        <translation>Change marking parameters</translation>
    </message>
    <message>
        <source>修改填充参数</source>
        <translation>Change hatch parameters</translation>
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
    <name>ObjListWidget</name>
    <message>
        <source>对象列表</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>未组合，对象未做任何更改。</source>
        <translation>Not combined; the objects are unchanged.</translation>
    </message>
    <message>
        <source>未拆分，对象未做任何更改。</source>
        <translation>Not split; the object is unchanged.</translation>
    </message>
</context>
<context>
    <name>ObjPrivatePropertyBar</name>
    <message>
        <source>圆角矩形属性</source>
        <translation>Rounded rectangle</translation>
    </message>
    <message>
        <source>文本属性</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>二维码属性</source>
        <translation>2D code</translation>
    </message>
    <message>
        <source>条形码属性</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>图片属性</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>延时器属性</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>彩图属性</source>
        <translation>Colour image</translation>
    </message>
    <message>
        <source>无法生成码: %1</source>
        <translation>Cannot make the code: %1</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>二维码内容</source>
        <translation>2D code content</translation>
    </message>
    <message>
        <source>条形码内容</source>
        <translation>Barcode content</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>单线</source>
        <translation>Single line</translation>
    </message>
    <message>
        <source>双线</source>
        <translation>Double line</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>向左对齐</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>居中对齐</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>向右对齐</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>行距</source>
        <translation>Line spacing</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>等宽</source>
        <translation>Monospace</translation>
    </message>
    <message>
        <source>禁用</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>弧形文字</source>
        <translation>Arc text</translation>
    </message>
    <message>
        <source>文字逆向</source>
        <translation>Reverse text</translation>
    </message>
    <message>
        <source>圆弧半径(mm)</source>
        <translation>Arc radius (mm)</translation>
    </message>
    <message>
        <source>圆弧版本</source>
        <translation>Arc style</translation>
    </message>
    <message>
        <source>起始角度</source>
        <translation>Start angle</translation>
    </message>
    <message>
        <source>角度范围</source>
        <translation>Angle range</translation>
    </message>
    <message>
        <source>文字内容</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>使能变量文本</source>
        <translation>Variable text</translation>
    </message>
    <message>
        <source>圆角属性</source>
        <translation>Corners</translation>
    </message>
    <message>
        <source>圆角程度</source>
        <translation>Corner radius</translation>
    </message>
    <message>
        <source>图像处理</source>
        <translation>Image processing</translation>
    </message>
    <message>
        <source>图像反色</source>
        <translation>Invert image</translation>
    </message>
    <message>
        <source>PNG透明区域不处理</source>
        <translation>Leave PNG transparency alone</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>明亮度</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Fill type</translation>
    </message>
    <message>
        <source>平面浮雕</source>
        <translation>Flat relief</translation>
    </message>
    <message>
        <source>分层</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>分层数</source>
        <translation>Layer count</translation>
    </message>
    <message>
        <source>步进深度(mm)</source>
        <translation>Step depth (mm)</translation>
    </message>
    <message>
        <source>步进填充角度</source>
        <translation>Step hatch angle</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>Passes per layer</translation>
    </message>
    <message>
        <source>图片转矢量图</source>
        <translation>Image to vector</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>图像黑白反转</source>
        <translation>Invert black and white</translation>
    </message>
    <message>
        <source>两端留白(mm)</source>
        <translation>Quiet zone (mm)</translation>
    </message>
    <message>
        <source>左右边框(mm)</source>
        <translation>Left/right margin (mm)</translation>
    </message>
    <message>
        <source>上下边框(mm)</source>
        <translation>Top/bottom margin (mm)</translation>
    </message>
    <message>
        <source>显示文本</source>
        <translation>Show text</translation>
    </message>
    <message>
        <source>字体类型</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>字高(mm)</source>
        <translation>Text height (mm)</translation>
    </message>
    <message>
        <source>字宽系数(mm)</source>
        <translation>Text width factor (mm)</translation>
    </message>
    <message>
        <source>间距(mm)</source>
        <translation>Spacing (mm)</translation>
    </message>
    <message>
        <source>X方向偏移</source>
        <translation>X offset</translation>
    </message>
    <message>
        <source>Y方向偏移</source>
        <translation>Y offset</translation>
    </message>
    <message>
        <source>GS1编码</source>
        <translation>GS1</translation>
    </message>
    <message>
        <source>等待时间</source>
        <translation>Wait time</translation>
    </message>
    <message>
        <source>颜色合并程度</source>
        <translation>Colour merging</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>竖向扫描</source>
        <translation>Vertical scan</translation>
    </message>
    <message>
        <source>横向扫描</source>
        <translation>Horizontal scan</translation>
    </message>
    <message>
        <source>根据颜色相似度合并轮廓,值越大，合并程度越高</source>
        <translation>Merges contours by colour similarity; higher values merge more</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>图片中没有可转换的轮廓</source>
        <translation>The image has no contours to convert</translation>
    </message>
    <message>
        <source>网点(jarvis)</source>
        <translation>Halftone (Jarvis)</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Greyscale</translation>
    </message>
    <message>
        <source>网点(Atkinson)</source>
        <translation>Halftone (Atkinson)</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Black and white</translation>
    </message>
    <message>
        <source>网点(Floyd)</source>
        <translation>Halftone (Floyd)</translation>
    </message>
    <message>
        <source>网点(Stucki)</source>
        <translation>Halftone (Stucki)</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Unidirectional fill</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Bidirectional fill</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Bow fill</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Optimised bidirectional fill</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Optimised bow fill</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>步进深度 %1 mm 无法换算为Z轴脉冲：设备的丝杆导程($M201)或每圈脉冲数($M207)未知，请先连接设备。</source>
        <translation>The step depth of %1 mm cannot be converted into Z-axis pulses: the device&apos;s lead screw pitch ($M201) or pulses per revolution ($M207) is unknown. Connect the device first.</translation>
    </message>
    <message>
        <source>圆弧半径</source>
        <translation>Arc radius</translation>
    </message>
    <message>
        <source>左右边框</source>
        <translation>Left/right border</translation>
    </message>
    <message>
        <source>上下边框</source>
        <translation>Top/bottom border</translation>
    </message>
    <message>
        <source>字高</source>
        <translation>Character height</translation>
    </message>
    <message>
        <source>步进深度</source>
        <translation>Step depth</translation>
    </message>
    <message>
        <source>字高以 %1 mm 为单位，请输入 %1 mm 的整数倍。</source>
        <translation>The character height is set in steps of %1 mm; enter a whole multiple of %1 mm.</translation>
    </message>
</context>
<context>
    <name>ObjectPropertyWidget</name>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>X位置</source>
        <translation>X position</translation>
    </message>
    <message>
        <source>Y位置</source>
        <translation>Y position</translation>
    </message>
    <message>
        <source>锁定宽高比</source>
        <translation>Lock aspect ratio</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>步进深度：</source>
        <translation>Step depth:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
</context>
<context>
    <name>OtherDevInfomation</name>
    <message>
        <source>其他设备</source>
        <translation>Other devices</translation>
    </message>
    <message>
        <source>安全门</source>
        <translation>Safety door</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>蜂鸣器</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>风扇</source>
        <translation>Fan</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Fill light</translation>
    </message>
    <message>
        <source>测试灯光</source>
        <translation>Test lights</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
</context>
<context>
    <name>OutlineParamWidget</name>
    <message>
        <source>轮廓</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>方角</source>
        <translation>Square corners</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Round corners</translation>
    </message>
    <message>
        <source>直角</source>
        <translation>Right angle</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Inward</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Outward</translation>
    </message>
    <message>
        <source>外双</source>
        <translation>Double outside</translation>
    </message>
    <message>
        <source>内双</source>
        <translation>Double inside</translation>
    </message>
    <message>
        <source>边框偏移大小</source>
        <translation>Frame offset</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>内外框距离</source>
        <translation>Distance between frames</translation>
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
        <source>%1：向内偏移 %2 mm 后对象不剩任何部分，没有可生成的轮廓。请减小偏移距离。</source>
        <translation>%1: an inward offset of %2 mm leaves nothing of the object, so there is no outline to make. Reduce the offset.</translation>
    </message>
    <message>
        <source>无法为所选对象生成轮廓。</source>
        <translation>No outline can be made for the selected object.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>PluseFreqSetDialog</name>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Pulse width (ns)</translation>
    </message>
    <message>
        <source>降功率频率/kHz</source>
        <translation>Power derating frequency/kHz</translation>
    </message>
    <message>
        <source>最大频率/kHz</source>
        <translation>Maximum frequency/kHz</translation>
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
        <source>修改参数</source>
        <translation>Change parameters</translation>
    </message>
    <message>
        <source>添加参数</source>
        <translation>Add parameters</translation>
    </message>
    <message>
        <source>请输入脉宽值</source>
        <translation>Enter the pulse width</translation>
    </message>
    <message>
        <source>请输入降功率频率</source>
        <translation>Enter the derating frequency</translation>
    </message>
    <message>
        <source>请输入最大频率</source>
        <translation>Enter the maximum frequency</translation>
    </message>
    <message>
        <source>降功率频率不能大于最大频率</source>
        <translation>The derating frequency cannot exceed the maximum frequency</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Pulse width</translation>
    </message>
    <message>
        <source>降功率频率</source>
        <translation>Power derating frequency</translation>
    </message>
    <message>
        <source>最大频率</source>
        <translation>Maximum frequency</translation>
    </message>
    <message>
        <source>最大频率 %1 kHz 无法保存：控制器只存储 10 kHz 的整数倍。</source>
        <translation>A maximum frequency of %1 kHz cannot be stored: the controller keeps only whole multiples of 10 kHz.</translation>
    </message>
</context>
<context>
    <name>PluseFrequencyMap</name>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>脉宽频率参数表</source>
        <translation>Pulse width and frequency table</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Pulse width (ns)</translation>
    </message>
    <message>
        <source>降功率频率/kHz</source>
        <translation>Power derating frequency/kHz</translation>
    </message>
    <message>
        <source>最大频率/kHz</source>
        <translation>Maximum frequency/kHz</translation>
    </message>
    <message>
        <source>最多只有30组参数</source>
        <translation>At most 30 parameter rows</translation>
    </message>
    <message>
        <source>请先选中要修改的行</source>
        <translation>Choose the row to change first</translation>
    </message>
    <message>
        <source>连续模式</source>
        <translation>Continuous mode</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
</context>
<context>
    <name>PortWidget</name>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>开始加工</source>
        <translation>Start marking</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>开始+停止</source>
        <translation>Start+stop</translation>
    </message>
    <message>
        <source>走边框</source>
        <translation>Trace frame</translation>
    </message>
    <message>
        <source>走边框+开始加工</source>
        <translation>Trace frame+start marking</translation>
    </message>
    <message>
        <source>WiFi功能切换</source>
        <translation>Switch WiFi</translation>
    </message>
    <message>
        <source>上升</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下降</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Autofocus</translation>
    </message>
    <message>
        <source>安全门</source>
        <translation>Safety door</translation>
    </message>
    <message>
        <source>场镜检测0</source>
        <translation>Field lens sensor 0</translation>
    </message>
    <message>
        <source>场镜检测1</source>
        <translation>Field lens sensor 1</translation>
    </message>
    <message>
        <source>安全门自复位</source>
        <translation>Safety door self-reset</translation>
    </message>
    <message>
        <source>软件就绪</source>
        <translation>Software ready</translation>
    </message>
    <message>
        <source>加工状态</source>
        <translation>Marking state</translation>
    </message>
    <message>
        <source>故障状态</source>
        <translation>Fault state</translation>
    </message>
    <message>
        <source>安全门屏蔽</source>
        <translation>Safety door bypass</translation>
    </message>
    <message>
        <source>安全门互锁信号</source>
        <translation>Safety door interlock</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>IO信号</source>
        <translation>IO signal</translation>
    </message>
    <message>
        <source>状态灯</source>
        <translation>Status lamp</translation>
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
        <source>输入信号</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>反相</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>输出信号</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>Starting</translation>
    </message>
    <message>
        <source>空闲</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>数据解析</source>
        <translation>Reading data</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>加工</source>
        <translation>Marking</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>休眠</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Updating</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Fault</translation>
    </message>
    <message>
        <source>灯光</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>闪烁间隔（ms）</source>
        <translation>Blink interval (ms)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
</context>
<context>
    <name>PowerMapping</name>
    <message>
        <source>功率映射</source>
        <translation>Power mapping</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Power (%)</translation>
    </message>
    <message>
        <source>实际比例(%)</source>
        <translation>Actual ratio (%)</translation>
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
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>功率 %1% 的实际比例</source>
        <translation>Actual ratio at %1% power</translation>
    </message>
</context>
<context>
    <name>ProjectOpening</name>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>无法打开工程 %1：%2</source>
        <translation>Cannot open project %1: %2</translation>
    </message>
    <message>
        <source>……共%1个对象</source>
        <translation>… %1 objects in all</translation>
    </message>
    <message>
        <source>第%1个对象：%2</source>
        <translation>Object %1: %2</translation>
    </message>
    <message>
        <source>工程 %1 中找不到以下对象的源文件，这些对象不显示，也不能标刻或预览：</source>
        <translation>The project %1 lacks the source files of the following objects; these objects are not shown and cannot be marked or previewed:</translation>
    </message>
    <message>
        <source>这些对象仍保留在工程中，保存时会一并保存。请重新导入这些文件，或删除这些对象。</source>
        <translation>These objects stay in the project and are saved with it. Import these files again, or delete these objects.</translation>
    </message>
</context>
<context>
    <name>ProjectSaving</name>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>文件 %1 已存在。是否替换？</source>
        <translation>The file %1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>工程文件 %1 在打开或上次保存之后已被其他程序修改。保存将覆盖那些修改。是否仍然保存？</source>
        <translation>The project file %1 was changed by another program after it was opened or last saved. Saving will overwrite those changes. Save anyway?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>工程保存失败</source>
        <translation>The project could not be saved</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>导出当天日志</source>
        <translation>Export today&apos;s log</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
</context>
<context>
    <name>Quick3DOperationBar</name>
    <message>
        <source>保存当前项目</source>
        <translation>Save current project</translation>
    </message>
    <message>
        <source>将当前项目另存为新文件</source>
        <translation>Save current project as a new file</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>切换到正常渲染模式</source>
        <translation>Normal rendering</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>仅显示模型外框</source>
        <translation>Show model outline only</translation>
    </message>
    <message>
        <source>点云</source>
        <translation>Point cloud</translation>
    </message>
    <message>
        <source>切换到点云显示模式</source>
        <translation>Show as point cloud</translation>
    </message>
    <message>
        <source>切换到后视图</source>
        <translation>Back view</translation>
    </message>
    <message>
        <source>切换到前视图</source>
        <translation>Front view</translation>
    </message>
    <message>
        <source>切换到左视图</source>
        <translation>Left view</translation>
    </message>
    <message>
        <source>切换到右视图</source>
        <translation>Right view</translation>
    </message>
    <message>
        <source>切换到上视图</source>
        <translation>Top view</translation>
    </message>
    <message>
        <source>切换到底视图</source>
        <translation>Bottom view</translation>
    </message>
    <message>
        <source>显示/隐藏网格</source>
        <translation>Show/hide grid</translation>
    </message>
    <message>
        <source>进入移动模式</source>
        <translation>Move mode</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>步距</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
</context>
<context>
    <name>Relief3D</name>
    <message>
        <source>3D浮雕</source>
        <translation>3D relief</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>One-way hatch</translation>
    </message>
    <message>
        <source>图片文件 (*.jpg *.jpeg *.png *.bmp *.tiff *.dxf *.cad *.svg *.plt)</source>
        <translation>Image files (*.jpg *.jpeg *.png *.bmp *.tiff *.dxf *.cad *.svg *.plt)</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.obj *.glb *.ply)</source>
        <translation>3D model files (*.stl *.obj *.glb *.ply)</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>打开浮雕文件</source>
        <translation>Open relief file</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>不支持的文件格式：%1</source>
        <translation>Unsupported file format: %1</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法保存工程文件：%1</source>
        <translation>Cannot save project file: %1</translation>
    </message>
    <message>
        <source>另存为浮雕工程</source>
        <translation>Save relief project as</translation>
    </message>
    <message>
        <source>浮雕工程文件 (*.reliefproj)</source>
        <translation>Relief project files (*.reliefproj)</translation>
    </message>
    <message>
        <source>打开浮雕工程</source>
        <translation>Open relief project</translation>
    </message>
    <message>
        <source>无法打开工程文件：%1</source>
        <translation>Cannot open project file: %1</translation>
    </message>
    <message>
        <source>工程文件格式错误</source>
        <translation>The project file is in the wrong format</translation>
    </message>
    <message>
        <source>浮雕文件不存在：
%1

是否继续加载工程？（参数将保留，但无法显示模型/图片）</source>
        <translation>The relief file does not exist:
%1

Load the project anyway? (The parameters are kept, but the model or image cannot be shown)</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Fiber</translation>
    </message>
    <message>
        <source>MOPA</source>
        <translation>MOPA</translation>
    </message>
    <message>
        <source>UV(紫外)</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Blue light</translation>
    </message>
    <message>
        <source>CO2(二氧化碳)</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>外部光源</source>
        <translation>External source</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Sending data failed</translation>
    </message>
    <message>
        <source>请先检查设备连接!</source>
        <translation>Check the device connection first!</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Create laser data</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Sending laser data</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Connecting to the network, please wait...</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Network reconnected, please try again</translation>
    </message>
    <message>
        <source>正在标刻...</source>
        <translation>Marking...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Previewing</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>浮雕工程：</source>
        <translation>Relief project:</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>浮雕文件：</source>
        <translation>Relief file:</translation>
    </message>
    <message>
        <source>纹理图像</source>
        <translation>Texture image</translation>
    </message>
    <message>
        <source>移动z轴(mm)</source>
        <translation>Move Z axis (mm)</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>对象属性</source>
        <translation>Object properties</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Laser source</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Greyscale</translation>
    </message>
    <message>
        <source>层数</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Fill type</translation>
    </message>
    <message>
        <source>图像宽度(mm)</source>
        <translation>Image width (mm)</translation>
    </message>
    <message>
        <source>图像高度(mm)</source>
        <translation>Image height (mm)</translation>
    </message>
    <message>
        <source>步进深度(mm)</source>
        <translation>Step depth (mm)</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>Passes per layer</translation>
    </message>
    <message>
        <source>步进填充角度</source>
        <translation>Step fill angle</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>上下边距(mm)</source>
        <translation>Top/bottom margin (mm)</translation>
    </message>
    <message>
        <source>左右边距(mm)</source>
        <translation>Left/right margin (mm)</translation>
    </message>
    <message>
        <source>标刻参数</source>
        <translation>Marking parameters</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequency (kHz)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Power (%)</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Speed (mm/s)</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Pulse width</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>模型缩放倍数</source>
        <translation>Model scale</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>标刻</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>对焦</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>模型最长边 %1 mm，已按比例 %2 缩放到 %3 mm；如需原尺寸，请把模型比例改为 1</source>
        <translation>The model&apos;s longest side of %1 mm was scaled by %2 to %3 mm; for its own size set the model scale to 1</translation>
    </message>
    <message>
        <source>请先加载模型或图像</source>
        <translation>Please load a model or an image first</translation>
    </message>
    <message>
        <source>请先加载图像</source>
        <translation>Please load an image first</translation>
    </message>
    <message>
        <source>数据生成失败</source>
        <translation>Could not create data</translation>
    </message>
    <message>
        <source>（控制器未上报Z轴最小、最大坐标 $M210/$M211，按 %1 mm 计）</source>
        <translation> (the controller reports no Z axis minimum and maximum coordinates $M210/$M211; %1 mm is assumed)</translation>
    </message>
    <message>
        <source>%1 为 %2，但控制器未上报Z轴导程或每转脉冲数（%3），无法换算为Z轴的移动</source>
        <translation>%1 is %2, but the controller reports no Z axis lead or pulses per revolution (%3), so it cannot be converted into a Z axis move</translation>
    </message>
    <message>
        <source>%1 为 %2：%3 次层间下降共 %4 mm，超过Z轴行程 %5 mm</source>
        <translation>%1 is %2: %3 descents between layers come to %4 mm, more than the Z axis travel of %5 mm</translation>
    </message>
    <message>
        <source>无法保存浮雕快照 %1</source>
        <translation>The relief snapshot %1 could not be saved</translation>
    </message>
    <message>
        <source>无法打开图片 %1：%2</source>
        <translation>Could not open the picture %1: %2</translation>
    </message>
    <message>
        <source>未能生成模型的浮雕图像：%1</source>
        <translation>The relief picture of the model could not be made: %1</translation>
    </message>
    <message>
        <source>无法读取图片 %1：%2</source>
        <translation>Could not read the picture %1: %2</translation>
    </message>
    <message>
        <source>%1：控制器的脉宽表中没有 %2 ns（可选：%3 ns）</source>
        <translation>%1: the controller&apos;s pulse width table has no %2 ns (available: %3 ns)</translation>
    </message>
    <message>
        <source>%1为 %2、%3为 %4 mm、%5为 %6 时，Z轴共下降 %7 mm（%8 次层间下降），超过Z轴行程 %9 mm</source>
        <translation>With %1 %2, %3 %4 mm and %5 %6 the Z axis descends %7 mm in all (%8 descents between layers), more than its travel of %9 mm</translation>
    </message>
    <message>
        <source>（该图片的灰度范围实际分为 %1 层）</source>
        <translation> (the grey range of this picture actually makes %1 layers)</translation>
    </message>
</context>
<context>
    <name>RollerAxis</name>
    <message>
        <source>滚轴</source>
        <translation>Roller</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Running direction</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>电机摆向</source>
        <translation>Motor direction</translation>
    </message>
    <message>
        <source>横着放</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>竖着放</source>
        <translation>Portrait</translation>
    </message>
</context>
<context>
    <name>ShortcutToolbar</name>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>群组</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>解散</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Combine</translation>
    </message>
    <message>
        <source>分离</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>垂直分布</source>
        <translation>Distribute V</translation>
    </message>
    <message>
        <source>水平分布</source>
        <translation>Distribute H</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>手动更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>裁剪图像</source>
        <translation>Crop image</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>水平中心对齐</source>
        <translation>Align horizontal centres</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>上对齐</source>
        <translation>Align top</translation>
    </message>
    <message>
        <source>垂直中心对齐</source>
        <translation>Align vertical centres</translation>
    </message>
    <message>
        <source>下对齐</source>
        <translation>Align bottom</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Flip horizontally</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Flip vertically</translation>
    </message>
    <message>
        <source>垂直间距分布</source>
        <translation>Distribute vertical gaps</translation>
    </message>
    <message>
        <source>垂直中心分布</source>
        <translation>Distribute vertical centres</translation>
    </message>
    <message>
        <source>水平间距分布</source>
        <translation>Distribute horizontal gaps</translation>
    </message>
    <message>
        <source>水平中心分布</source>
        <translation>Distribute horizontal centres</translation>
    </message>
    <message>
        <source>打开工程</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>工程已成功打开</source>
        <translation>Project opened</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法打开工程文件</source>
        <translation>Cannot open the project file</translation>
    </message>
</context>
<context>
    <name>SpotResultWindow</name>
    <message>
        <source>红蓝光点检测结果</source>
        <translation>Red and blue dot detection</translation>
    </message>
    <message>
        <source>注：图像已缩放以适应屏幕显示</source>
        <translation>Note: the image is scaled to fit the screen</translation>
    </message>
    <message>
        <source>红蓝点间距: %1 像素</source>
        <translation>Red–blue dot distance: %1 px</translation>
    </message>
</context>
<context>
    <name>SystemSettingWidget</name>
    <message>
        <source>打码完成后自动更新数据</source>
        <translation>Update data after each marking</translation>
    </message>
    <message>
        <source>自动发送数据</source>
        <translation>Send data automatically</translation>
    </message>
    <message>
        <source>发送数据后不自动打标</source>
        <translation>Don&apos;t mark automatically after sending</translation>
    </message>
    <message>
        <source>红光连续模式</source>
        <translation>Continuous red pointer</translation>
    </message>
    <message>
        <source>旋转轴预览单线模式</source>
        <translation>Rotary axis preview as single line</translation>
    </message>
    <message>
        <source>显示轮廓</source>
        <translation>Show outlines</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Show grid</translation>
    </message>
    <message>
        <source>显示辅助线</source>
        <translation>Show guides</translation>
    </message>
    <message>
        <source>关闭自动弹出对象属性框</source>
        <translation>Don&apos;t open the object properties automatically</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>System settings</translation>
    </message>
</context>
<context>
    <name>TextElementsWidget</name>
    <message>
        <source>年</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>时</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>开始打码重置流水号数</source>
        <translation>Reset serial number at start</translation>
    </message>
    <message>
        <source>最小序号</source>
        <translation>Minimum number</translation>
    </message>
    <message>
        <source>最大序号</source>
        <translation>Maximum number</translation>
    </message>
    <message>
        <source>当前序号</source>
        <translation>Current number</translation>
    </message>
    <message>
        <source>序号步进</source>
        <translation>Number step</translation>
    </message>
    <message>
        <source>序号位数</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>补位序号</source>
        <translation>Pad with zeros</translation>
    </message>
    <message>
        <source>序号打印次数</source>
        <translation>Marks per number</translation>
    </message>
    <message>
        <source>当前流水号数</source>
        <translation>Current serial count</translation>
    </message>
    <message>
        <source>序号转化为进制</source>
        <translation>Number base</translation>
    </message>
    <message>
        <source>将前置0去除(0043-&gt;43)</source>
        <translation>Drop leading zeros (0043-&gt;43)</translation>
    </message>
    <message>
        <source>达到最小或最大后自动循环</source>
        <translation>Wrap around at minimum or maximum</translation>
    </message>
    <message>
        <source>开启切刀信号输出(打标完成后将启动输出，信号输出时长和延时输出时间可在IO页面配置)</source>
        <translation>Cutter signal output (set after marking; its length and delay are set on the IO page)</translation>
    </message>
    <message>
        <source>每隔几个输出一次</source>
        <translation>Output every n</translation>
    </message>
    <message>
        <source>提前输出几个</source>
        <translation>Output n earlier</translation>
    </message>
    <message>
        <source>延后输出几个</source>
        <translation>Output n later</translation>
    </message>
    <message>
        <source>结束系列号提前：</source>
        <translation>End series early:</translation>
    </message>
    <message>
        <source>比如：隔5提前一个，将在第4,9,14...输出信号；隔5延后 1个，将在第6,11,16...输出信号</source>
        <translation>For example: every 5, one earlier gives the signal at 4, 9, 14...; every 5, one later gives it at 6, 11, 16...</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>分隔符</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>现有格式列表</source>
        <translation>Formats</translation>
    </message>
    <message>
        <source>年-偏移</source>
        <translation>Year - offset</translation>
    </message>
    <message>
        <source>月-偏移</source>
        <translation>Month - offset</translation>
    </message>
    <message>
        <source>日-偏移</source>
        <translation>Day - offset</translation>
    </message>
    <message>
        <source>小时-偏移</source>
        <translation>Hour - offset</translation>
    </message>
    <message>
        <source>分钟-偏移</source>
        <translation>Minute - offset</translation>
    </message>
    <message>
        <source>秒-偏移</source>
        <translation>Second - offset</translation>
    </message>
    <message>
        <source>使用自定义映射表</source>
        <translation>Use custom mapping table</translation>
    </message>
    <message>
        <source>设置自定义对应映射表</source>
        <translation>Set custom mapping table</translation>
    </message>
    <message>
        <source>以生产当天日期(可变)</source>
        <translation>Date of production (changes)</translation>
    </message>
    <message>
        <source>以设置当前日期(不变)</source>
        <translation>Date set now (fixed)</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>自定义日期</source>
        <translation>Custom date</translation>
    </message>
    <message>
        <source>启用循环</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>文件路径:</source>
        <translation>File path:</translation>
    </message>
    <message>
        <source>当前行</source>
        <translation>Current row</translation>
    </message>
    <message>
        <source>从第0行开始</source>
        <translation>Start at row 0</translation>
    </message>
    <message>
        <source>当前列</source>
        <translation>Current column</translation>
    </message>
    <message>
        <source>从第0列开始</source>
        <translation>Start at column 0</translation>
    </message>
    <message>
        <source>开始打码重置</source>
        <translation>Reset at start</translation>
    </message>
    <message>
        <source>重复次数</source>
        <translation>Repeats</translation>
    </message>
    <message>
        <source>当前重复</source>
        <translation>Current repeat</translation>
    </message>
    <message>
        <source>内容：</source>
        <translation>Content:</translation>
    </message>
    <message>
        <source>目前行</source>
        <translation>Row now</translation>
    </message>
    <message>
        <source>索引</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Fixed text</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>网络通讯</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>确定(O)</source>
        <translation>OK (O)</translation>
    </message>
    <message>
        <source>取消(C)</source>
        <translation>Cancel (C)</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>变量文本</source>
        <translation>Variable text</translation>
    </message>
    <message>
        <source>请先打开一个数据文件。</source>
        <translation>Open a data file first.</translation>
    </message>
    <message>
        <source>最小序号 %1 大于最大序号 %2</source>
        <translation>Minimum number %1 is greater than maximum number %2</translation>
    </message>
</context>
<context>
    <name>TolvicWidget</name>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>View</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>添加对象</source>
        <translation>Add object</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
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
        <source>分离对象</source>
        <translation>Split object</translation>
    </message>
    <message>
        <source>群组</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>分离群组</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>原始大小</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>显示标尺</source>
        <translation>Show ruler</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Show grid</translation>
    </message>
    <message>
        <source>显示辅助线</source>
        <translation>Show auxiliary line</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polyline</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Rounded rectangle</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>位图</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>矢量图</source>
        <translation>Vector image</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>2D code</translation>
    </message>
    <message>
        <source>组合对象</source>
        <translation>Combine objects</translation>
    </message>
    <message>
        <source>矩阵</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>对齐方式</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>System settings</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>升级固件</source>
        <translation>Update firmware</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>设备配置</source>
        <translation>Device configuration</translation>
    </message>
    <message>
        <source>矫正</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>激光器</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Ports</translation>
    </message>
    <message>
        <source>材料测试</source>
        <translation>Material test</translation>
    </message>
    <message>
        <source>导出日志</source>
        <translation>Export logs</translation>
    </message>
    <message>
        <source>矫正偏移</source>
        <translation>Offset correction</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>English</translation>
    </message>
    <message>
        <source>葡萄牙</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>西班牙</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>French</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>German</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>发送预览数据</source>
        <translation>Send preview data</translation>
    </message>
    <message>
        <source>预览(F1)</source>
        <translation>Preview (F1)</translation>
    </message>
    <message>
        <source>生成加工数据</source>
        <translation>Generate work data</translation>
    </message>
    <message>
        <source>开始加工(F2)</source>
        <translation>Start (F2)</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>标刻设置</source>
        <translation>Marking</translation>
    </message>
    <message>
        <source>对象列表</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>材料库</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>没有对象被选取</source>
        <translation>No object selected</translation>
    </message>
    <message>
        <source>对象被选取</source>
        <translation>Object selected</translation>
    </message>
    <message>
        <source>坐标</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>网格:关</source>
        <translation>Grid: off</translation>
    </message>
    <message>
        <source>辅助线:关</source>
        <translation>Auxiliary line: off</translation>
    </message>
    <message>
        <source>网格: 开</source>
        <translation>Grid: on</translation>
    </message>
    <message>
        <source>网格: 关</source>
        <translation>Grid: off</translation>
    </message>
    <message>
        <source>辅助线: 开</source>
        <translation>Auxiliary line: on</translation>
    </message>
    <message>
        <source>辅助线: 关</source>
        <translation>Auxiliary line: off</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>语言切换</source>
        <translation>Change language</translation>
    </message>
    <message>
        <source>确定要切换到 %1 吗？
应用将在重启后使用新语言。</source>
        <translation>Switch to %1?
The application uses the new language after a restart.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>重启应用</source>
        <translation>Restart the application</translation>
    </message>
    <message>
        <source>语言设置已保存。请重启应用使更改生效。</source>
        <translation>The language setting is saved. Restart the application to apply it.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>English</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>TolvicWidget</source>
        <translation>TolvicWidget</translation>
    </message>
    <message>
        <source>border:1px solid grey;</source>
        <translation>border:1px solid grey;</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>toolBar_2</source>
        <translation>toolBar_2</translation>
    </message>
    <message>
        <source>系统参数</source>
        <translation>System parameters</translation>
    </message>
    <message>
        <source>显隐对象列表栏</source>
        <translation>Show/hide object list</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>窗口缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>平移</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>网络通讯</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>串口通信</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>喷码参数</source>
        <translation>Marking parameters</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>功率映射</source>
        <translation>Power mapping</translation>
    </message>
    <message>
        <source>CO2-预电离</source>
        <translation>CO2 - pre-ionisation</translation>
    </message>
    <message>
        <source>YAG-信号反向，PWM反向</source>
        <translation>YAG - inverted signal, inverted PWM</translation>
    </message>
    <message>
        <source>FIBER,激光器报警引脚配置</source>
        <translation>FIBER - laser alarm pins</translation>
    </message>
    <message>
        <source>sda</source>
        <translation>sda</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>流水线移动...</source>
        <translation>Conveyor moving...</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>The laser is not connected; check it and try again!</translation>
    </message>
    <message>
        <source>矫正偏移设置</source>
        <translation>Offset correction</translation>
    </message>
    <message>
        <source>毫米 (mm)</source>
        <translation>Millimetres (mm)</translation>
    </message>
    <message>
        <source>像素 (px)</source>
        <translation>Pixels (px)</translation>
    </message>
    <message>
        <source>X 方向偏移:</source>
        <translation>X offset:</translation>
    </message>
    <message>
        <source>Y 方向偏移:</source>
        <translation>Y offset:</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>测试图形未发送</source>
        <translation>Test pattern not sent</translation>
    </message>
    <message>
        <source>“%1”未发送：与设备的数据连接已断开，重新连接 4 秒后仍未恢复。
请检查设备的连接后再试。</source>
        <translation>“%1” was not sent: the data link to the device is down and did not come back within 4 seconds of reconnecting.
Check the device&apos;s connection and try again.</translation>
    </message>
    <message>
        <source>81个圆</source>
        <translation>81 circles</translation>
    </message>
    <message>
        <source>9个圆</source>
        <translation>9 circles</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequency (kHz)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>X 方向偏移</source>
        <translation>X offset</translation>
    </message>
    <message>
        <source>Y 方向偏移</source>
        <translation>Y offset</translation>
    </message>
</context>
<context>
    <name>TopPropertyBar</name>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>阵列</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>轮廓</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>视觉对焦</source>
        <translation>Vision focus</translation>
    </message>
    <message>
        <source>检测失败</source>
        <translation>Detection failed</translation>
    </message>
    <message>
        <source>未能检测到红蓝光点</source>
        <translation>No red and blue dots detected</translation>
    </message>
    <message>
        <source>当前厚度值不能小于0</source>
        <translation>The current thickness cannot be below 0</translation>
    </message>
    <message>
        <source>没有识别到两个点</source>
        <translation>Two dots were not found</translation>
    </message>
</context>
<context>
    <name>UnsavedProject</name>
    <message>
        <source>保存更改</source>
        <translation>Save Changes</translation>
    </message>
    <message>
        <source>当前工程有未保存的更改，是否保存？</source>
        <translation>The current project has unsaved changes. Do you want to save them?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>UserInfoPopup</name>
    <message>
        <source>账户：</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>昵称：</source>
        <translation>Nickname:</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>账户：%1</source>
        <translation>Account: %1</translation>
    </message>
    <message>
        <source>昵称：%1</source>
        <translation>Nickname: %1</translation>
    </message>
    <message>
        <source>邮箱：%1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Not set</translation>
    </message>
</context>
<context>
    <name>VarTextDataCache</name>
    <message>
        <source>文件 %1 不存在</source>
        <translation>The file %1 does not exist.</translation>
    </message>
    <message>
        <source>文件 %1 不是文本、CSV 或 XLSX 文件</source>
        <translation>The file %1 is not a text, CSV or XLSX file.</translation>
    </message>
    <message>
        <source>无法读取文件 %1：%2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
</context>
<context>
    <name>VariableTextWidget</name>
    <message>
        <source>增加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>前移</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>后移</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>换行</source>
        <translation>New line</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>阵列</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>时间:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>固定文本:</source>
        <translation>Fixed text:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Serial number:</translation>
    </message>
    <message>
        <source>日期:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>文件读取:</source>
        <translation>From file:</translation>
    </message>
    <message>
        <source>随机码:</source>
        <translation>Random code:</translation>
    </message>
    <message>
        <source>系统变量:</source>
        <translation>System variable:</translation>
    </message>
    <message>
        <source>跳变:</source>
        <translation>Jump:</translation>
    </message>
    <message>
        <source>网络变量:</source>
        <translation>Network variable:</translation>
    </message>
    <message>
        <source>扫描码:</source>
        <translation>Scanned code:</translation>
    </message>
    <message>
        <source>TCP变量:</source>
        <translation>TCP variable:</translation>
    </message>
    <message>
        <source>自定义输入:</source>
        <translation>Custom input:</translation>
    </message>
    <message>
        <source>HTTP变量:</source>
        <translation>HTTP variable:</translation>
    </message>
    <message>
        <source>未知类型:</source>
        <translation>Unknown type:</translation>
    </message>
</context>
<context>
    <name>VisionConfig</name>
    <message>
        <source>视觉配置</source>
        <translation>Vision settings</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>图像分辨率</source>
        <translation>Image resolution</translation>
    </message>
    <message>
        <source>相机曝光</source>
        <translation>Camera exposure</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Fill light</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>测试灯光</source>
        <translation>Test lights</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>无可用相机设备</source>
        <translation>No camera available</translation>
    </message>
</context>
<context>
    <name>VisualAutoFocus</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>红点检测调试窗口</source>
        <translation>Red dot detection (debug)</translation>
    </message>
</context>
<context>
    <name>WaitForTheLoading</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>WifiConfig</name>
    <message>
        <source>WIFI配置</source>
        <translation>WiFi settings</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>AP模式</source>
        <translation>AP mode</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>SSID和密码不能包含“:”或控制字符</source>
        <translation>The SSID and password cannot contain &quot;:&quot; or control characters</translation>
    </message>
    <message>
        <source>WiFi配置未发送</source>
        <translation>The Wi-Fi settings were not sent</translation>
    </message>
    <message>
        <source>未连接控制器，请先连接设备</source>
        <translation>No controller is connected. Please connect a device first</translation>
    </message>
    <message>
        <source>SSID不能为空</source>
        <translation>The SSID must not be empty</translation>
    </message>
</context>
<context>
    <name>ZAxisWidget</name>
    <message>
        <source>Z轴</source>
        <translation>Z axis</translation>
    </message>
    <message>
        <source>待机使能</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Running direction</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>回零使能</source>
        <translation>Homing</translation>
    </message>
    <message>
        <source>激光测距</source>
        <translation>Laser distance sensor</translation>
    </message>
    <message>
        <source>回零反转</source>
        <translation>Reverse homing</translation>
    </message>
</context>
<context>
    <name>stl3DModelWidget</name>
    <message>
        <source>光纤</source>
        <translation>Fiber</translation>
    </message>
    <message>
        <source>MOPA</source>
        <translation>MOPA</translation>
    </message>
    <message>
        <source>UV(紫外)</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Blue light</translation>
    </message>
    <message>
        <source>CO2(二氧化碳)</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>外部光源</source>
        <translation>External source</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>3D内雕</source>
        <translation>3D subsurface engraving</translation>
    </message>
    <message>
        <source>打开3D文件</source>
        <translation>Open 3D file</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.obj *.glb *.ply);;所有文件 (*)</source>
        <translation>3D model files (*.stl *.obj *.glb *.ply);;All files (*)</translation>
    </message>
    <message>
        <source>正在提取轮廓</source>
        <translation>Extracting contours</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Sending data failed</translation>
    </message>
    <message>
        <source>没有提取到轮廓</source>
        <translation>No contours found</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Create laser data</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Sending laser data</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Connecting to the network, please wait...</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Network reconnected, please try again</translation>
    </message>
    <message>
        <source>正在标刻...</source>
        <translation>Marking...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Previewing</translation>
    </message>
    <message>
        <source>数据生成失败</source>
        <translation>Could not create data</translation>
    </message>
    <message>
        <source>订单详情</source>
        <translation>Order details</translation>
    </message>
    <message>
        <source>字段</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>订单ID</source>
        <translation>Order ID</translation>
    </message>
    <message>
        <source>订单编号</source>
        <translation>Order number</translation>
    </message>
    <message>
        <source>支付用户</source>
        <translation>Paid by</translation>
    </message>
    <message>
        <source>支付状态</source>
        <translation>Payment status</translation>
    </message>
    <message>
        <source>支付方式</source>
        <translation>Payment method</translation>
    </message>
    <message>
        <source>已上传%1张图片</source>
        <translation>%1 images uploaded</translation>
    </message>
    <message>
        <source>已生成%1张图片</source>
        <translation>%1 images generated</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>组%1 → 文件%2 : %3</source>
        <translation>Group %1 → file %2: %3</translation>
    </message>
    <message>
        <source>无上传图片</source>
        <translation>No uploaded image</translation>
    </message>
    <message>
        <source>下载当前选中图片</source>
        <translation>Download selected image</translation>
    </message>
    <message>
        <source>无生成图片</source>
        <translation>No generated image</translation>
    </message>
    <message>
        <source>没有可下载的生成图片！</source>
        <translation>No generated image to download!</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.bmp)</source>
        <translation>Images (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>保存图片失败！</source>
        <translation>Could not save the image!</translation>
    </message>
    <message>
        <source>图片已保存至: %1</source>
        <translation>Image saved to: %1</translation>
    </message>
    <message>
        <source>订单列表</source>
        <translation>Order list</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>页码:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>每页条数:</source>
        <translation>Per page:</translation>
    </message>
    <message>
        <source>开始时间:</source>
        <translation>Start time:</translation>
    </message>
    <message>
        <source>结束时间:</source>
        <translation>End time:</translation>
    </message>
    <message>
        <source>第 %1 页 / %2 条</source>
        <translation>Page %1 / %2 orders</translation>
    </message>
    <message>
        <source>支付金额（元）</source>
        <translation>Amount (CNY)</translation>
    </message>
    <message>
        <source>用户ID</source>
        <translation>User ID</translation>
    </message>
    <message>
        <source>更新时间</source>
        <translation>Updated</translation>
    </message>
    <message>
        <source>图片转2.5D图像</source>
        <translation>Image to 2.5D image</translation>
    </message>
    <message>
        <source>3D内雕打标入口</source>
        <translation>3D subsurface marking</translation>
    </message>
    <message>
        <source>用户登录</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>请输入登录账号</source>
        <translation>Enter your account</translation>
    </message>
    <message>
        <source>请输入登录密码</source>
        <translation>Enter your password</translation>
    </message>
    <message>
        <source>记住我</source>
        <translation>Remember me</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Forgot password</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>用户注册</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>账号：</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>请输入注册账号（唯一）</source>
        <translation>Enter an account name (unique)</translation>
    </message>
    <message>
        <source>请输入注册密码</source>
        <translation>Enter a password</translation>
    </message>
    <message>
        <source>请确认注册密码</source>
        <translation>Confirm the password</translation>
    </message>
    <message>
        <source>请输入昵称（可选）</source>
        <translation>Nickname (optional)</translation>
    </message>
    <message>
        <source>请输入手机号（可选）</source>
        <translation>Phone number (optional)</translation>
    </message>
    <message>
        <source>注册账号：</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>注册密码：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>Confirm password:</translation>
    </message>
    <message>
        <source>用户昵称：</source>
        <translation>Nickname:</translation>
    </message>
    <message>
        <source>手机号码：</source>
        <translation>Phone number:</translation>
    </message>
    <message>
        <source>完成注册</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>已有账号，登录</source>
        <translation>Have an account? Log in</translation>
    </message>
    <message>
        <source>订单操作</source>
        <translation>Orders</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Choose image</translation>
    </message>
    <message>
        <source>创建订单</source>
        <translation>Create order</translation>
    </message>
    <message>
        <source>获取订单列表</source>
        <translation>Get order list</translation>
    </message>
    <message>
        <source>上传进度：</source>
        <translation>Upload progress:</translation>
    </message>
    <message>
        <source>支付二维码+文件下载</source>
        <translation>Payment QR code + file download</translation>
    </message>
    <message>
        <source>创建订单后自动填充，或手动输入已有订单ID</source>
        <translation>Filled in after an order is created, or enter an existing order ID</translation>
    </message>
    <message>
        <source>当前订单ID：</source>
        <translation>Current order ID:</translation>
    </message>
    <message>
        <source>获取微信支付二维码</source>
        <translation>Get WeChat Pay QR code</translation>
    </message>
    <message>
        <source>二维码区域</source>
        <translation>QR code area</translation>
    </message>
    <message>
        <source>接口调用日志</source>
        <translation>Request log</translation>
    </message>
    <message>
        <source>弹窗查询：页码=%1 每页=%2 开始=%3 结束=%4</source>
        <translation>Query: page=%1 per page=%2 from=%3 to=%4</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>账号、密码不能为空!</source>
        <translation>Account and password are required!</translation>
    </message>
    <message>
        <source>发起请求：登录，账号：%1</source>
        <translation>Request: log in, account: %1</translation>
    </message>
    <message>
        <source>两次输入的密码不一致!</source>
        <translation>The two passwords differ!</translation>
    </message>
    <message>
        <source>发起请求：注册，账号：%1</source>
        <translation>Request: register, account: %1</translation>
    </message>
    <message>
        <source>图片文件 (%1)</source>
        <translation>Image files (%1)</translation>
    </message>
    <message>
        <source>选择的文件不是真实图片，请重新选择!</source>
        <translation>The chosen file is not an image; choose another!</translation>
    </message>
    <message>
        <source>已选择图片：%1</source>
        <translation>Image chosen: %1</translation>
    </message>
    <message>
        <source>发起请求：创建订单，支付金额：%1</source>
        <translation>Request: create order, amount: %1</translation>
    </message>
    <message>
        <source>订单ID不能为空!</source>
        <translation>The order ID is empty!</translation>
    </message>
    <message>
        <source>发起请求：获取微信支付二维码，订单ID：%1</source>
        <translation>Request: WeChat Pay QR code, order ID: %1</translation>
    </message>
    <message>
        <source>下载生成图片成功: %1</source>
        <translation>Generated image downloaded: %1</translation>
    </message>
    <message>
        <source>接口 [%1] 调用失败：%2</source>
        <translation>Call [%1] failed: %2</translation>
    </message>
    <message>
        <source>=== 注册成功!可使用新账号登录 ===</source>
        <translation>=== Registered! Log in with the new account ===</translation>
    </message>
    <message>
        <source>注册成功!请使用新账号登录~</source>
        <translation>Registered! Log in with the new account</translation>
    </message>
    <message>
        <source>=== 订单详情获取成功 ===</source>
        <translation>=== Order details received ===</translation>
    </message>
    <message>
        <source>=== 订单列表获取成功，共%1条订单 ===</source>
        <translation>=== Order list received: %1 orders ===</translation>
    </message>
    <message>
        <source>=== 订单列表为空 ===</source>
        <translation>=== The order list is empty ===</translation>
    </message>
    <message>
        <source>=== 微信支付二维码生成成功 ===</source>
        <translation>=== WeChat Pay QR code created ===</translation>
    </message>
    <message>
        <source>=== 登录成功 ===</source>
        <translation>=== Logged in ===</translation>
    </message>
    <message>
        <source>登录成功!</source>
        <translation>Logged in!</translation>
    </message>
    <message>
        <source>=== 登出成功 ===</source>
        <translation>=== Logged out ===</translation>
    </message>
    <message>
        <source>登出成功!</source>
        <translation>Logged out!</translation>
    </message>
    <message>
        <source>=== 订单创建成功，订单ID：%1 ===</source>
        <translation>=== Order created, order ID: %1 ===</translation>
    </message>
    <message>
        <source>订单创建完成!</source>
        <translation>Order created!</translation>
    </message>
    <message>
        <source>未登录</source>
        <translation>Not logged in</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>内雕文件：</source>
        <translation>Engraving file:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Laser source</translation>
    </message>
    <message>
        <source>纹理图像</source>
        <translation>Texture image</translation>
    </message>
    <message>
        <source>移动z轴(mm)</source>
        <translation>Move Z axis (mm)</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>图像转换</source>
        <translation>Image conversion</translation>
    </message>
    <message>
        <source>图片转2.5D图</source>
        <translation>Image to 2.5D</translation>
    </message>
    <message>
        <source>标刻完成恢复轴位置</source>
        <translation>Return the axis after marking</translation>
    </message>
    <message>
        <source>位移XYZ(mm)</source>
        <translation>Offset XYZ (mm)</translation>
    </message>
    <message>
        <source>等比缩放</source>
        <translation>Keep proportions</translation>
    </message>
    <message>
        <source>模型尺寸(mm)</source>
        <translation>Model size (mm)</translation>
    </message>
    <message>
        <source>点云</source>
        <translation>Point cloud</translation>
    </message>
    <message>
        <source>XY间距(mm)</source>
        <translation>XY spacing (mm)</translation>
    </message>
    <message>
        <source>XY最大间距(mm)</source>
        <translation>Max XY spacing (mm)</translation>
    </message>
    <message>
        <source>Z间距(mm)</source>
        <translation>Z spacing (mm)</translation>
    </message>
    <message>
        <source>层数</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>标刻次数</source>
        <translation>Mark count</translation>
    </message>
    <message>
        <source>折射率：</source>
        <translation>Refractive index:</translation>
    </message>
    <message>
        <source>水晶</source>
        <translation>Crystal</translation>
    </message>
    <message>
        <source>尺寸XYZ(mm)</source>
        <translation>Size XYZ (mm)</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>隐藏水晶显示</source>
        <translation>Hide crystal</translation>
    </message>
    <message>
        <source>标刻</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>轴深度(mm)</source>
        <translation>Axis depth (mm)</translation>
    </message>
    <message>
        <source>校正深度(mm)</source>
        <translation>Correction depth (mm)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequency (kHz)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Power (%)</translation>
    </message>
    <message>
        <source>打点延时</source>
        <translation>Dot delay</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>对焦</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>请先检查设备连接!</source>
        <translation>Please check the device connection first!</translation>
    </message>
    <message>
        <source>控制器未上报Z轴升降参数（%1），无法计算层间移动</source>
        <translation>The controller reported no Z lift parameters (%1); the moves between layers cannot be worked out</translation>
    </message>
    <message>
        <source>请先加载模型</source>
        <translation>Please load a model first</translation>
    </message>
    <message>
        <source>后视图</source>
        <translation>back view</translation>
    </message>
    <message>
        <source>前视图</source>
        <translation>front view</translation>
    </message>
    <message>
        <source>左视图</source>
        <translation>left view</translation>
    </message>
    <message>
        <source>右视图</source>
        <translation>right view</translation>
    </message>
    <message>
        <source>底视图</source>
        <translation>bottom view</translation>
    </message>
    <message>
        <source>上视图</source>
        <translation>top view</translation>
    </message>
    <message>
        <source>标刻方向：%1</source>
        <translation>Marking direction: %1</translation>
    </message>
    <message>
        <source>按拖动后的视角倾斜切片，点击视图按钮恢复正视</source>
        <translation>sliced tilted, along the dragged view; click a view button to straighten it</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
</context>
</TS>
