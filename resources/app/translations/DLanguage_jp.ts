<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Brenlow</name>
    <message>
        <source>文件不存在：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传图片格式不支持：%1（仅支持 %2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件打开失败：%1，原因：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络错误: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON解析失败: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>响应不是JSON对象</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务端未返回错误信息，原始响应：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>token失效，请重新登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络错误：</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrenlowText</name>
    <message>
        <source>登录成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注册成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Token为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSA公钥参数缺失</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查无记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>订单创建失败，未返回订单ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>支付二维码链接无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>token验证失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSA公钥未初始化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSA公钥验证失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数缺失</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>订单ID缺失</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分页参数不合法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时间格式错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>支付金额格式非法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未上传图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件数据为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未找到接口处理器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务地址未配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应用密钥未配置</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrenlowWrapper</name>
    <message>
        <source>鉴权模块未初始化或正在初始化中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内部解析错误，请检查服务端响应内容解析器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>批量下载完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>订单批量下载中断：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContourOffset</name>
    <message>
        <source>the outline or the distance is beyond the range of the clipping library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the clipping library refused the outline: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CropImageCommand</name>
    <message>
        <source>Crop Image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Domain</name>
    <message>
        <source>Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>颜色设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>灰度转换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视窗匹配</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视窗填充</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 保存为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雕刻对象生成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>径向灰度转换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全局灰度转换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>灰度转换取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>纯色设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消纯色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>定向预览</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模型缩放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>隐藏水晶框</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水晶框可视化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>浮雕数据生成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前文件：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示水晶框</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读取模型文件时发生错误: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前文件: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - 3D Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开3D模型文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;所有文件 (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrawView</name>
    <message>
        <source>drawing%1.xml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt Drawing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FillPolygonDry</name>
    <message>
        <source>the fill needs %1 lines, more than the %2 allowed per item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the outline has coordinates beyond the range of the clipping library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the clipping library refused the outline: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GenerationTask</name>
    <message>
        <source>generation cancelled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Graphics3DShape</name>
    <message>
        <source>点坐标解析错误</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphicsBarcode</name>
    <message>
        <source>no bars</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphicsBaseShape</name>
    <message>
        <source>rectangle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphicsBezier</name>
    <message>
        <source>bezier</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphicsColorImgShape</name>
    <message>
        <source>colour image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点坐标解析错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colorNum 数值解析错误</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphicsDXFShape</name>
    <message>
        <source>its transform carries the drawing beyond %1 units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DXF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphicsItemGroup</name>
    <message>
        <source>group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphicsLineItem</name>
    <message>
        <source>line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphicsPLTShape</name>
    <message>
        <source>its transform carries the outline beyond %1 units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vector</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphicsPolygonItem</name>
    <message>
        <source>polygon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphicsRectItem</name>
    <message>
        <source>rectangle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphicsShapeEllipseItem</name>
    <message>
        <source>ellipse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphicsTextItem</name>
    <message>
        <source>text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HpglReader</name>
    <message>
        <source>the file is larger than %1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemXml</name>
    <message>
        <source>%1=&quot;%2&quot; is not a finite number; %3 is used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; lies beyond the %3 units a coordinate may reach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; claims %2 points but holds at most %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelAlgoManager</name>
    <message>
        <source>提取进度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分析模型色彩主成分...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自适应采样...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>路径生成进度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>任务已取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始提取: 1 / 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提取进度: 2 / 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提取进度: 3 / 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提取进度: 4 / 4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelColorPalette</name>
    <message>
        <source>模型调色板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelFileLoader</name>
    <message>
        <source>Assimp加载失败: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelRTSTranformationDialog</name>
    <message>
        <source>模型刚体变换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缩放X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缩放Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缩放Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平移X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平移Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平移Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>旋转X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>旋转Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>旋转Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>尺寸X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>尺寸Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>尺寸Z</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewDirectionSelector</name>
    <message>
        <source>定向90°旋转预览</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录当前为最近</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复到原始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>↖</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>↑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>↗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>←</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复到最近</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>→</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>」</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>↙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>↓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>↘</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectReader</name>
    <message>
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a project package that can be unpacked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the document could not be read (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the document could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a project document: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a project document: it has no canvas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the project was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>groups are nested deeper than %1 levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its outline reaches beyond the %1 units the canvas may span</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: the &quot;%2&quot; element cannot be used: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Align Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Graphics Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WH Graphics Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror Graphics Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置阵列参数</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QrEncoder</name>
    <message>
        <source>the text does not fit the largest symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text cannot be encoded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QrSymbolBuild</name>
    <message>
        <source>GS1 data needs &quot;(AI)&quot; groups starting with (01)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text cannot be encoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the encoder delivered no modules</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReliefReconstructPipeline</name>
    <message>
        <source>路径生成进度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>任务已取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生成完毕</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShapeXmlSections</name>
    <message>
        <source>an array of %1 x %2 cells is more than the %3 a shape may have</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SlicingSettingsDialog</name>
    <message>
        <source>轮廓提取参数设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切片法向量X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.1~0.0001</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切片法向量Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切片法向量Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>层间距</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>等比缩放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抖动系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5，可增强平行于切片面片的采样效果，仅作用于obj, glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>层合并阈值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01，合并相邻稀疏层，减少标刻层数，仅作用于obj, glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SnapShotSettingDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分辨率(宽×高)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ×</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     保存格式</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>否</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Trellick</name>
    <message>
        <source>校正系数不是有限数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正方形边长必须大于0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>插入点数不能为负数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视场尺寸必须大于0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实际点数少于理论点数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标定点数不能少于9个</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarTextDataFile</name>
    <message>
        <source>%1 cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds more than %1 rows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds more than %1 cells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data file is named.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VectorFileImporter</name>
    <message>
        <source>文件解压后的数据超过 %1 MiB 的上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件不存在: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开文件: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未能从文件中提取到矢量路径</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XlsxSheetReader</name>
    <message>
        <source>%1 is not an XLSX workbook (no ZIP archive).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the workbook is larger than %2 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the workbook cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no workbook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not say where its active sheet is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds more than %2 strings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no part %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds more than %2 cells.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
