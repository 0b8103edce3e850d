<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Brenlow</name>
    <message>
        <source>文件不存在：%1</source>
        <translation>File not found: %1</translation>
    </message>
    <message>
        <source>上传图片格式不支持：%1（仅支持 %2）</source>
        <translation>Unsupported image format: %1 (only %2 are supported)</translation>
    </message>
    <message>
        <source>文件打开失败：%1，原因：%2</source>
        <translation>Cannot open file %1: %2</translation>
    </message>
    <message>
        <source>网络错误: </source>
        <translation>Network error: </translation>
    </message>
    <message>
        <source>JSON解析失败: </source>
        <translation>Cannot parse the JSON reply: </translation>
    </message>
    <message>
        <source>响应不是JSON对象</source>
        <translation>The reply is not a JSON object</translation>
    </message>
    <message>
        <source>服务端未返回错误信息，原始响应：</source>
        <translation>The server gave no error message; raw reply: </translation>
    </message>
    <message>
        <source>token失效，请重新登录</source>
        <translation>Your session has expired, please log in again</translation>
    </message>
    <message>
        <source>网络错误：</source>
        <translation>Network error: </translation>
    </message>
</context>
<context>
    <name>BrenlowText</name>
    <message>
        <source>登录成功</source>
        <translation>Logged in</translation>
    </message>
    <message>
        <source>注册成功</source>
        <translation>Registered</translation>
    </message>
    <message>
        <source>Token为空</source>
        <translation>The token is empty</translation>
    </message>
    <message>
        <source>RSA公钥参数缺失</source>
        <translation>The RSA public key parameters are missing</translation>
    </message>
    <message>
        <source>查无记录</source>
        <translation>No record found</translation>
    </message>
    <message>
        <source>订单创建失败，未返回订单ID</source>
        <translation>The order could not be created: no order ID was returned</translation>
    </message>
    <message>
        <source>支付二维码链接无效</source>
        <translation>The payment QR code link is not valid</translation>
    </message>
    <message>
        <source>token验证失败</source>
        <translation>Token verification failed</translation>
    </message>
    <message>
        <source>RSA公钥未初始化</source>
        <translation>The RSA public key is not set up</translation>
    </message>
    <message>
        <source>RSA公钥验证失败</source>
        <translation>The RSA public key could not be verified</translation>
    </message>
    <message>
        <source>参数缺失</source>
        <translation>A parameter is missing</translation>
    </message>
    <message>
        <source>订单ID缺失</source>
        <translation>The order ID is missing</translation>
    </message>
    <message>
        <source>分页参数不合法</source>
        <translation>The page parameters are not valid</translation>
    </message>
    <message>
        <source>时间格式错误</source>
        <translation>The time format is wrong</translation>
    </message>
    <message>
        <source>支付金额格式非法</source>
        <translation>The payment amount is not valid</translation>
    </message>
    <message>
        <source>未上传图片</source>
        <translation>No image was uploaded</translation>
    </message>
    <message>
        <source>文件数据为空</source>
        <translation>The file data is empty</translation>
    </message>
    <message>
        <source>未找到接口处理器</source>
        <translation>No handler for this request</translation>
    </message>
    <message>
        <source>服务地址未配置</source>
        <translation>The service address is not set</translation>
    </message>
    <message>
        <source>应用密钥未配置</source>
        <translation>The application key is not set</translation>
    </message>
</context>
<context>
    <name>BrenlowWrapper</name>
    <message>
        <source>鉴权模块未初始化或正在初始化中</source>
        <translation>The sign-in module is not ready yet</translation>
    </message>
    <message>
        <source>内部解析错误，请检查服务端响应内容解析器</source>
        <translation>Internal parsing error: the server&apos;s reply could not be read</translation>
    </message>
    <message>
        <source>批量下载完成</source>
        <translation>Batch download finished</translation>
    </message>
    <message>
        <source>订单批量下载中断：%1</source>
        <translation>Batch download of the order stopped: %1</translation>
    </message>
</context>
<context>
    <name>ContourOffset</name>
    <message>
        <source>轮廓或偏移距离超出了裁剪库能处理的范围</source>
        <translation>The outline or the offset distance is beyond the range the clipping library can handle</translation>
    </message>
    <message>
        <source>裁剪库无法处理该轮廓：%1</source>
        <translation>The clipping library could not process the outline: %1</translation>
    </message>
</context>
<context>
    <name>CropImageCommand</name>
    <message>
        <source>Crop Image</source>
        <translation>Crop Image</translation>
    </message>
</context>
<context>
    <name>DataGeneration</name>
    <message>
        <source>第%1个对象（形状编号 %2）的坐标不是有限数值</source>
        <translation>Object %1 (shape number %2) has coordinates that are not finite numbers</translation>
    </message>
    <message>
        <source>3D对象的Z轴行程（%1 × %2 步）超出了一个步进字的范围</source>
        <translation>The Z travel of the 3D object (%1 × %2 steps) is beyond the range of one step word</translation>
    </message>
    <message>
        <source>3D对象有 %1 个层间距值，但有 %2 个层间步进</source>
        <translation>The 3D object has %1 layer spacing values for %2 layer steps</translation>
    </message>
    <message>
        <source>3D对象第 %1 个层间距处的深度不是有限数值</source>
        <translation>The depth of the 3D object at layer spacing %1 is not a finite number</translation>
    </message>
    <message>
        <source>3D对象的Z轴行程 %1 步超出了一个步进字的范围</source>
        <translation>The Z travel of the 3D object (%1 steps) is beyond the range of one step word</translation>
    </message>
    <message>
        <source>位于 X %1 mm、Y %2 mm 的对象（%3 × %4 mm）超出了打标数据能表示的坐标范围</source>
        <translation>The object at X %1 mm, Y %2 mm (%3 × %4 mm) lies beyond the coordinates the mark data can hold</translation>
    </message>
    <message>
        <source>延时对象的等待时间 %1 ms 超出了一个等待字能表示的范围（最长 %2 ms）</source>
        <translation>The delay object&apos;s wait of %1 ms is beyond what one wait word can hold (at most %2 ms)</translation>
    </message>
    <message>
        <source>延时对象的输送线距离 %1 mm 超出了一个等待字能表示的范围</source>
        <translation>The delay object&apos;s conveyor distance of %1 mm is beyond what one wait word can hold</translation>
    </message>
    <message>
        <source>预览的边框超出了打标数据能表示的坐标范围</source>
        <translation>The preview frame lies beyond the coordinates the mark data can hold</translation>
    </message>
    <message>
        <source>位于 X %1 mm、Y %2 mm 的浮雕图片（%3 × %4 mm）的步进深度 %5 步不能为负数</source>
        <translation>The step depth of %5 steps of the relief picture at X %1 mm, Y %2 mm (%3 × %4 mm) cannot be negative</translation>
    </message>
    <message>
        <source>位于 X %1 mm、Y %2 mm 的浮雕图片（%3 × %4 mm）的Z轴行程 %5 步超出了一个步进字的范围</source>
        <translation>The Z travel of %5 steps of the relief picture at X %1 mm, Y %2 mm (%3 × %4 mm) is beyond the range of one step word</translation>
    </message>
</context>
<context>
    <name>Domain</name>
    <message>
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>颜色设置</source>
        <translation>Colour settings</translation>
    </message>
    <message>
        <source>灰度转换</source>
        <translation>Greyscale conversion</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>View</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>视窗匹配</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>Ctrl+Alt+M</source>
        <translation>Ctrl+Alt+M</translation>
    </message>
    <message>
        <source>视窗填充</source>
        <translation>Fill window</translation>
    </message>
    <message>
        <source>Ctrl+Alt+F</source>
        <translation>Ctrl+Alt+F</translation>
    </message>
    <message>
        <source> 保存为</source>
        <translation> Save as</translation>
    </message>
    <message>
        <source>Ctrl+Alt+S</source>
        <translation>Ctrl+Alt+S</translation>
    </message>
    <message>
        <source>雕刻对象生成</source>
        <translation>Create engraving object</translation>
    </message>
    <message>
        <source>Shift+C</source>
        <translation>Shift+C</translation>
    </message>
    <message>
        <source>径向灰度转换</source>
        <translation>Radial greyscale conversion</translation>
    </message>
    <message>
        <source>全局灰度转换</source>
        <translation>Global greyscale conversion</translation>
    </message>
    <message>
        <source>灰度转换取消</source>
        <translation>Cancel greyscale conversion</translation>
    </message>
    <message>
        <source>纯色设置</source>
        <translation>Set solid colour</translation>
    </message>
    <message>
        <source>取消纯色</source>
        <translation>Remove solid colour</translation>
    </message>
    <message>
        <source>定向预览</source>
        <translation>Orientation preview</translation>
    </message>
    <message>
        <source>Ctrl+Alt+D</source>
        <translation>Ctrl+Alt+D</translation>
    </message>
    <message>
        <source>模型缩放</source>
        <translation>Scale model</translation>
    </message>
    <message>
        <source>隐藏水晶框</source>
        <translation>Hide crystal box</translation>
    </message>
    <message>
        <source>水晶框可视化</source>
        <translation>Show crystal box</translation>
    </message>
    <message>
        <source>浮雕数据生成</source>
        <translation>Create relief data</translation>
    </message>
    <message>
        <source>当前文件：</source>
        <translation>Current file:</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>显示水晶框</source>
        <translation>Show crystal box</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>读取模型文件时发生错误: %1</source>
        <translation>Error while reading the model file: %1</translation>
    </message>
    <message>
        <source>当前文件: %1</source>
        <translation>Current file: %1</translation>
    </message>
    <message>
        <source>%1 - 3D Viewer</source>
        <translation>%1 - 3D Viewer</translation>
    </message>
    <message>
        <source>打开3D模型文件</source>
        <translation>Open 3D model file</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;所有文件 (*.*)</source>
        <translation>3D model files (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;All files (*.*)</translation>
    </message>
    <message>
        <source>无法打开模型文件 %1：%2</source>
        <translation>Could not open the model file %1: %2</translation>
    </message>
    <message>
        <source>图片 %1 未能保存。</source>
        <translation>The picture %1 could not be saved.</translation>
    </message>
</context>
<context>
    <name>DrawView</name>
    <message>
        <source>drawing%1.xml</source>
        <translation>drawing%1.xml</translation>
    </message>
</context>
<context>
    <name>DxfBinaryReader</name>
    <message>
        <source>不是二进制 DXF 图纸</source>
        <translation>Not a binary DXF drawing</translation>
    </message>
    <message>
        <source>图纸在第 %1 字节的组码中途结束</source>
        <translation>The drawing ends inside a group code at byte %1</translation>
    </message>
    <message>
        <source>图纸在第 %1 字节、组 %2 的值中途结束</source>
        <translation>The drawing ends inside the value of group %2 at byte %1</translation>
    </message>
    <message>
        <source>图纸转换为文本后大于 %1 字节</source>
        <translation>The drawing is larger than %1 bytes as text</translation>
    </message>
</context>
<context>
    <name>DxfGroupReader</name>
    <message>
        <source>第 %1 行不是组码</source>
        <translation>Line %1 is not a group code</translation>
    </message>
    <message>
        <source>图纸在第 %1 行的组中途结束</source>
        <translation>The drawing ends inside a group at line %1</translation>
    </message>
    <message>
        <source>图纸文件不完整，在结尾之前被截断</source>
        <translation>The drawing file is incomplete: it is cut off before its end</translation>
    </message>
</context>
<context>
    <name>DxfLibReader</name>
    <message>
        <source>DXF 读取库无法读取该图纸：%1</source>
        <translation>The DXF library cannot read the drawing: %1</translation>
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
    <name>FillPolygonDry</name>
    <message>
        <source>填充需要 %1 条线段，超过了每个对象允许的 %2 条</source>
        <translation>The fill needs %1 line segments, more than the %2 allowed per object</translation>
    </message>
    <message>
        <source>轮廓的坐标超出了裁剪库能处理的范围</source>
        <translation>The outline has coordinates beyond the range the clipping library can handle</translation>
    </message>
    <message>
        <source>裁剪库无法处理该轮廓：%1</source>
        <translation>The clipping library could not process the outline: %1</translation>
    </message>
</context>
<context>
    <name>GenerationTask</name>
    <message>
        <source>任务已取消</source>
        <translation>Task cancelled</translation>
    </message>
    <message>
        <source>没有可打标的内容：任务中没有任何对象会留下激光的痕迹</source>
        <translation>Nothing to mark: no object of the job leaves a laser stroke</translation>
    </message>
</context>
<context>
    <name>Graphics3DShape</name>
    <message>
        <source>点坐标解析错误</source>
        <translation>Point coordinates cannot be read</translation>
    </message>
</context>
<context>
    <name>GraphicsBarcode</name>
    <message>
        <source>no bars</source>
        <translation>no bars</translation>
    </message>
</context>
<context>
    <name>GraphicsBaseShape</name>
    <message>
        <source>rectangle</source>
        <translation>rectangle</translation>
    </message>
    <message>
        <source>（未记录文件名）</source>
        <translation>(no file name recorded)</translation>
    </message>
</context>
<context>
    <name>GraphicsBezier</name>
    <message>
        <source>bezier</source>
        <translation>bezier</translation>
    </message>
</context>
<context>
    <name>GraphicsColorImgShape</name>
    <message>
        <source>colour image</source>
        <translation>colour image</translation>
    </message>
    <message>
        <source>点坐标解析错误</source>
        <translation>Point coordinates cannot be read</translation>
    </message>
    <message>
        <source>colorNum 数值解析错误</source>
        <translation>The colorNum value cannot be read</translation>
    </message>
    <message>
        <source>图片有 %1 × %2 像素，彩色图片最多 %3 像素、每边最多 %4 像素</source>
        <translation>the picture has %1 × %2 pixels; a colour picture may have at most %3 pixels and %4 pixels a side</translation>
    </message>
</context>
<context>
    <name>GraphicsDXFShape</name>
    <message>
        <source>DXF</source>
        <translation>DXF</translation>
    </message>
    <message>
        <source>图纸的 %1 个轮廓全部超出坐标范围</source>
        <translation>all %1 outline(s) of the drawing lie beyond the coordinate range</translation>
    </message>
    <message>
        <source>图纸的 %1 个轮廓全部含有无效数值</source>
        <translation>all %1 outline(s) of the drawing contain invalid numbers</translation>
    </message>
    <message>
        <source>图纸的轮廓全部被略去：%1 个超出坐标范围，%2 个含有无效数值</source>
        <translation>every outline of the drawing was left out: %1 beyond the coordinate range, %2 with invalid numbers</translation>
    </message>
    <message>
        <source>其变换使图纸超出 %1 个单位的范围</source>
        <translation>its transform carries the drawing beyond %1 units</translation>
    </message>
    <message>
        <source>图纸中没有可添加的图形</source>
        <translation>the drawing holds nothing that can be added</translation>
    </message>
</context>
<context>
    <name>GraphicsItemGroup</name>
    <message>
        <source>group</source>
        <translation>group</translation>
    </message>
</context>
<context>
    <name>GraphicsLineItem</name>
    <message>
        <source>line</source>
        <translation>line</translation>
    </message>
</context>
<context>
    <name>GraphicsPLTShape</name>
    <message>
        <source>vector</source>
        <translation>vector</translation>
    </message>
    <message>
        <source>其变换使轮廓超出 %1 个单位的范围</source>
        <translation>its transform carries the outline beyond %1 units</translation>
    </message>
    <message>
        <source>文件中的 %1 条路径全部含有无效数值、超出坐标范围或没有面积</source>
        <translation>all %1 path(s) of the file contain invalid numbers, lie beyond the coordinate range or have no area</translation>
    </message>
    <message>
        <source>文件中没有可添加的图形</source>
        <translation>the file holds no drawing that can be added</translation>
    </message>
    <message>
        <source>图形超出 %1 个单位的坐标范围</source>
        <translation>the drawing reaches beyond the coordinate range of %1 units</translation>
    </message>
</context>
<context>
    <name>GraphicsPolygonItem</name>
    <message>
        <source>polygon</source>
        <translation>polygon</translation>
    </message>
</context>
<context>
    <name>GraphicsRectItem</name>
    <message>
        <source>rectangle</source>
        <translation>rectangle</translation>
    </message>
</context>
<context>
    <name>GraphicsShapeEllipseItem</name>
    <message>
        <source>ellipse</source>
        <translation>ellipse</translation>
    </message>
</context>
<context>
    <name>GraphicsTextItem</name>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
</context>
<context>
    <name>HpglReader</name>
    <message>
        <source>无法读取该文件</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>文件大于 %1 MiB</source>
        <translation>the file is larger than %1 MiB</translation>
    </message>
</context>
<context>
    <name>ItemXml</name>
    <message>
        <source>%1=&quot;%2&quot; 不是有限数值，改用 %3</source>
        <translation>%1=&quot;%2&quot; is not a finite number; %3 is used</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; 超出坐标范围（最大 %3 个单位）</source>
        <translation>%1=&quot;%2&quot; lies beyond the coordinate range (at most %3 units)</translation>
    </message>
    <message>
        <source>“%1”声明了 %2 个点，但最多只含 %3 个</source>
        <translation>&quot;%1&quot; claims %2 points but holds at most %3</translation>
    </message>
</context>
<context>
    <name>ModelAlgoManager</name>
    <message>
        <source>提取进度</source>
        <translation>Extraction progress</translation>
    </message>
    <message>
        <source>分析模型色彩主成分...</source>
        <translation>Analysing the model&apos;s main colours...</translation>
    </message>
    <message>
        <source>自适应采样...</source>
        <translation>Adaptive sampling...</translation>
    </message>
    <message>
        <source>路径生成进度</source>
        <translation>Path generation progress</translation>
    </message>
    <message>
        <source>任务已取消</source>
        <translation>Task cancelled</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>开始提取: 1 / 4</source>
        <translation>Extraction started: 1 / 4</translation>
    </message>
    <message>
        <source>提取进度: 2 / 4</source>
        <translation>Extraction progress: 2 / 4</translation>
    </message>
    <message>
        <source>提取进度: 3 / 4</source>
        <translation>Extraction progress: 3 / 4</translation>
    </message>
    <message>
        <source>提取进度: 4 / 4</source>
        <translation>Extraction progress: 4 / 4</translation>
    </message>
</context>
<context>
    <name>ModelColorPalette</name>
    <message>
        <source>模型调色板</source>
        <translation>Model colour palette</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ModelFileLoader</name>
    <message>
        <source>Assimp加载失败: %1</source>
        <translation>Assimp could not load the model: %1</translation>
    </message>
    <message>
        <source>文件中没有三角面</source>
        <translation>the file holds no triangles</translation>
    </message>
    <message>
        <source>模型的坐标超出了可以计算的范围</source>
        <translation>the model&apos;s coordinates are beyond the range that can be computed</translation>
    </message>
    <message>
        <source>模型没有尺寸：所有顶点都在同一点上</source>
        <translation>the model has no size: all its vertices lie on one point</translation>
    </message>
</context>
<context>
    <name>ModelRTSTranformationDialog</name>
    <message>
        <source>模型刚体变换</source>
        <translation>Model transformation</translation>
    </message>
    <message>
        <source>缩放X</source>
        <translation>Scale X</translation>
    </message>
    <message>
        <source>缩放Y</source>
        <translation>Scale Y</translation>
    </message>
    <message>
        <source>缩放Z</source>
        <translation>Scale Z</translation>
    </message>
    <message>
        <source>平移X</source>
        <translation>Move X</translation>
    </message>
    <message>
        <source>平移Y</source>
        <translation>Move Y</translation>
    </message>
    <message>
        <source>平移Z</source>
        <translation>Move Z</translation>
    </message>
    <message>
        <source>旋转X</source>
        <translation>Rotate X</translation>
    </message>
    <message>
        <source>旋转Y</source>
        <translation>Rotate Y</translation>
    </message>
    <message>
        <source>旋转Z</source>
        <translation>Rotate Z</translation>
    </message>
    <message>
        <source>尺寸X</source>
        <translation>Size X</translation>
    </message>
    <message>
        <source>尺寸Y</source>
        <translation>Size Y</translation>
    </message>
    <message>
        <source>尺寸Z</source>
        <translation>Size Z</translation>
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
    <name>PictureFileReader</name>
    <message>
        <source>文件不存在</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>无法读取该文件</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>文件为空</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>不是可以读取的图片文件</source>
        <translation>this is not a picture file that can be read</translation>
    </message>
    <message>
        <source>图片文件不完整或已损坏</source>
        <translation>the picture file is incomplete or damaged</translation>
    </message>
    <message>
        <source>图片声明的尺寸 %1 × %2 像素远大于文件（%3 字节）所能容纳的数据，文件已损坏</source>
        <translation>the picture declares a size of %1 × %2 pixels, far more than a file of %3 bytes can hold; the file is damaged</translation>
    </message>
    <message>
        <source>图片有 %1 × %2 像素，需要约 %3 MiB 内存，而系统当前可用的内存只有 %4 MiB</source>
        <translation>the picture has %1 × %2 pixels and needs about %3 MiB of memory, but the system has only %4 MiB free</translation>
    </message>
    <message>
        <source>图片需要约 %1 MiB 内存，超过了环境变量 QT_IMAGEIO_MAXALLOC 设定的 %2 MiB 上限</source>
        <translation>the picture needs about %1 MiB of memory, more than the %2 MiB limit set by the environment variable QT_IMAGEIO_MAXALLOC</translation>
    </message>
</context>
<context>
    <name>PreviewDirectionSelector</name>
    <message>
        <source>定向90°旋转预览</source>
        <translation>90° orientation preview</translation>
    </message>
    <message>
        <source>记录当前为最近</source>
        <translation>Keep current as latest</translation>
    </message>
    <message>
        <source>恢复到原始</source>
        <translation>Back to original</translation>
    </message>
    <message>
        <source>↖</source>
        <translation>↖</translation>
    </message>
    <message>
        <source>↑</source>
        <translation>↑</translation>
    </message>
    <message>
        <source>↗</source>
        <translation>↗</translation>
    </message>
    <message>
        <source>「</source>
        <translation>「</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>恢复到最近</source>
        <translation>Back to latest</translation>
    </message>
    <message>
        <source>→</source>
        <translation>→</translation>
    </message>
    <message>
        <source>」</source>
        <translation>」</translation>
    </message>
    <message>
        <source>↙</source>
        <translation>↙</translation>
    </message>
    <message>
        <source>↓</source>
        <translation>↓</translation>
    </message>
    <message>
        <source>↘</source>
        <translation>↘</translation>
    </message>
</context>
<context>
    <name>ProjectPackage</name>
    <message>
        <source>文件不存在</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>工程包已损坏：开头不完整</source>
        <translation>the project package is damaged: its beginning is incomplete</translation>
    </message>
    <message>
        <source>无法创建工程的临时文件夹</source>
        <translation>the project&apos;s temporary folder cannot be created</translation>
    </message>
    <message>
        <source>工程包已损坏：第 %1 项不完整</source>
        <translation>the project package is damaged: entry %1 is incomplete</translation>
    </message>
    <message>
        <source>工程包第 %1 项的文件名不可用</source>
        <translation>the file name of entry %1 of the project package cannot be used</translation>
    </message>
    <message>
        <source>无法写入临时文件 %1</source>
        <translation>the temporary file %1 cannot be written</translation>
    </message>
    <message>
        <source>文件名 %1 不能放入工程包</source>
        <translation>the file name %1 cannot be put into a project package</translation>
    </message>
    <message>
        <source>文件 %1 太大，无法放入工程包</source>
        <translation>the file %1 is too large for a project package</translation>
    </message>
    <message>
        <source>不是工程包</source>
        <translation>not a project package</translation>
    </message>
    <message>
        <source>工程包第 %1 项与前面的同名项内容不同</source>
        <translation>entry %1 of the project package has the name of an earlier entry but other content</translation>
    </message>
</context>
<context>
    <name>ProjectReader</name>
    <message>
        <source>第 %1 行：%2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>文档不完整，在此提前结束</source>
        <translation>the document is incomplete and ends early here</translation>
    </message>
    <message>
        <source>文档在第 %1 列含有不应出现的内容</source>
        <translation>the document holds unexpected content at column %1</translation>
    </message>
    <message>
        <source>文档在第 %1 列格式有误</source>
        <translation>the document is malformed at column %1</translation>
    </message>
    <message>
        <source>无法创建工程的临时文件夹</source>
        <translation>the project&apos;s temporary folder cannot be created</translation>
    </message>
    <message>
        <source>工程包中没有画布文档 %1</source>
        <translation>the project package holds no canvas document %1</translation>
    </message>
    <message>
        <source>画布文档 %1 无法读取</source>
        <translation>the canvas document %1 cannot be read</translation>
    </message>
    <message>
        <source>内存不足，文档无法读取</source>
        <translation>not enough memory to read the document</translation>
    </message>
    <message>
        <source>文档无法读取</source>
        <translation>the document cannot be read</translation>
    </message>
    <message>
        <source>不是工程文档：其中没有画布</source>
        <translation>not a project document: it has no canvas</translation>
    </message>
    <message>
        <source>工程的读取已中止</source>
        <translation>reading the project was stopped</translation>
    </message>
    <message>
        <source>组的嵌套超过 %1 层</source>
        <translation>groups are nested deeper than %1 levels</translation>
    </message>
    <message>
        <source>其轮廓超出画布 %1 个单位的范围</source>
        <translation>its outline reaches beyond the %1 units the canvas may span</translation>
    </message>
    <message>
        <source>第 %1 行：“%2”元素无法使用：%3</source>
        <translation>Line %1: the &quot;%2&quot; element cannot be used: %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Align Items</source>
        <translation>Align Items</translation>
    </message>
    <message>
        <source>Move Graphics Items</source>
        <translation>Move Graphics Items</translation>
    </message>
    <message>
        <source>WH Graphics Items</source>
        <translation>WH Graphics Items</translation>
    </message>
    <message>
        <source>Mirror Graphics Items</source>
        <translation>Mirror Graphics Items</translation>
    </message>
    <message>
        <source>设置阵列参数</source>
        <translation>Set array parameters</translation>
    </message>
</context>
<context>
    <name>QrEncoder</name>
    <message>
        <source>the text does not fit the largest symbol</source>
        <translation>the text does not fit the largest symbol</translation>
    </message>
    <message>
        <source>the text cannot be encoded</source>
        <translation>the text cannot be encoded</translation>
    </message>
</context>
<context>
    <name>QrSymbolBuild</name>
    <message>
        <source>GS1 data needs &quot;(AI)&quot; groups starting with (01)</source>
        <translation>GS1 data needs &quot;(AI)&quot; groups starting with (01)</translation>
    </message>
    <message>
        <source>the text cannot be encoded</source>
        <translation>the text cannot be encoded</translation>
    </message>
    <message>
        <source>the encoder delivered no modules</source>
        <translation>the encoder delivered no modules</translation>
    </message>
</context>
<context>
    <name>Quarvel</name>
    <message>
        <source>文件不存在</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>不支持的文件类型</source>
        <translation>this kind of file is not supported</translation>
    </message>
</context>
<context>
    <name>ReliefReconstructPipeline</name>
    <message>
        <source>路径生成进度</source>
        <translation>Path generation progress</translation>
    </message>
    <message>
        <source>任务已取消</source>
        <translation>Task cancelled</translation>
    </message>
    <message>
        <source>生成完毕</source>
        <translation>Generation finished</translation>
    </message>
</context>
<context>
    <name>SVGModel</name>
    <message>
        <source>元素嵌套超过 %1 层</source>
        <translation>its elements are nested more than %1 levels deep</translation>
    </message>
    <message>
        <source>文件不完整（第 %1 行后中断）</source>
        <translation>the file is incomplete (it breaks off after line %1)</translation>
    </message>
    <message>
        <source>第 %1 行有 XML 错误</source>
        <translation>line %1 holds an XML error</translation>
    </message>
    <message>
        <source>不是 SVG 图形文件</source>
        <translation>this is not an SVG drawing</translation>
    </message>
    <message>
        <source>无法读取该文件</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>文件大于 %1 MiB</source>
        <translation>the file is larger than %1 MiB</translation>
    </message>
</context>
<context>
    <name>ShapeXmlSections</name>
    <message>
        <source>%1 x %2 个单元的阵列超过一个对象最多可有的 %3 个单元</source>
        <translation>an array of %1 x %2 cells is more than the %3 an object may have</translation>
    </message>
</context>
<context>
    <name>SlicingSettingsDialog</name>
    <message>
        <source>轮廓提取参数设置</source>
        <translation>Contour extraction settings</translation>
    </message>
    <message>
        <source>切片法向量X</source>
        <translation>Slice normal X</translation>
    </message>
    <message>
        <source>切片法向量Y</source>
        <translation>Slice normal Y</translation>
    </message>
    <message>
        <source>切片法向量Z</source>
        <translation>Slice normal Z</translation>
    </message>
    <message>
        <source>层间距</source>
        <translation>Layer spacing</translation>
    </message>
    <message>
        <source>等比缩放</source>
        <translation>Uniform scale</translation>
    </message>
    <message>
        <source>抖动系数</source>
        <translation>Dither coefficient</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5，可增强平行于切片面片的采样效果，仅作用于obj, glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5: improves sampling of faces parallel to the slices; textured models (obj, glb) only&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>层合并阈值</source>
        <translation>Layer merge threshold</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01，合并相邻稀疏层，减少标刻层数，仅作用于obj, glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01: merges neighbouring sparse layers to mark fewer layers; textured models (obj, glb) only&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>%1、%2、%3 不能全为 0：切片平面需要一个方向。</source>
        <translation>%1, %2 and %3 cannot all be 0: the slicing plane needs a direction.</translation>
    </message>
</context>
<context>
    <name>SnapShotSettingDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>分辨率(宽×高)</source>
        <translation>Resolution (width × height)</translation>
    </message>
    <message>
        <source> ×</source>
        <translation> ×</translation>
    </message>
    <message>
        <source>     保存格式</source>
        <translation>     Format</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>width</translation>
    </message>
    <message>
        <source>高</source>
        <translation>height</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>请输入文件名：图片以它为名保存。</source>
        <translation>Enter a file name: the picture is saved under it.</translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Trellick</name>
    <message>
        <source>校正系数不是有限数</source>
        <translation>A correction coefficient is not a finite number</translation>
    </message>
    <message>
        <source>正方形边长必须大于0</source>
        <translation>The square&apos;s side must be greater than 0</translation>
    </message>
    <message>
        <source>插入点数不能为负数</source>
        <translation>The number of inserted points cannot be negative</translation>
    </message>
    <message>
        <source>视场尺寸必须大于0</source>
        <translation>The field size must be greater than 0</translation>
    </message>
    <message>
        <source>实际点数少于理论点数</source>
        <translation>Fewer points were measured than the pattern has</translation>
    </message>
    <message>
        <source>标定点数不能少于9个</source>
        <translation>At least 9 calibration points are needed</translation>
    </message>
</context>
<context>
    <name>VarTextDataFile</name>
    <message>
        <source>%1 无法打开</source>
        <translation>%1 cannot be opened</translation>
    </message>
    <message>
        <source>%1 不是普通文件</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <source>%1 无法打开：%2</source>
        <translation>%1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>%1 超过 %2 字节</source>
        <translation>%1 is larger than %2 bytes</translation>
    </message>
    <message>
        <source>%1 不是 UTF-8 编码，且没有可用的 GBK 解码器</source>
        <translation>%1 is not UTF-8 and no GBK decoder is available</translation>
    </message>
    <message>
        <source>文件含有超过 %1 行</source>
        <translation>the file holds more than %1 rows</translation>
    </message>
    <message>
        <source>文件含有超过 %1 个单元格</source>
        <translation>the file holds more than %1 cells</translation>
    </message>
    <message>
        <source>未指定数据文件</source>
        <translation>No data file is named</translation>
    </message>
    <message>
        <source>%1 不存在</source>
        <translation>%1 does not exist</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>VectorFileImporter</name>
    <message>
        <source>文件解压后的数据超过 %1 MiB 的上限</source>
        <translation>The unpacked file is larger than the %1 MiB limit</translation>
    </message>
    <message>
        <source>文件不存在: %1</source>
        <translation>File not found: %1</translation>
    </message>
    <message>
        <source>无法打开文件: %1</source>
        <translation>Cannot open file: %1</translation>
    </message>
    <message>
        <source>未能从文件中提取到矢量路径</source>
        <translation>No vector paths could be read from the file</translation>
    </message>
</context>
<context>
    <name>XlsxSheetReader</name>
    <message>
        <source>%1 不是 XLSX 工作簿（不是 ZIP 压缩包）</source>
        <translation>%1 is not an XLSX workbook (not a ZIP archive)</translation>
    </message>
    <message>
        <source>工作簿的部件 %1 超过 %2 字节</source>
        <translation>the part %1 of the workbook is larger than %2 bytes</translation>
    </message>
    <message>
        <source>工作簿的部件 %1 无法读取：%2</source>
        <translation>the part %1 of the workbook cannot be read: %2</translation>
    </message>
    <message>
        <source>%1 中没有工作簿</source>
        <translation>%1 holds no workbook</translation>
    </message>
    <message>
        <source>%1 中没有工作表</source>
        <translation>%1 holds no sheet</translation>
    </message>
    <message>
        <source>%1 没有指明当前工作表在哪里</source>
        <translation>%1 does not say where its active sheet is</translation>
    </message>
    <message>
        <source>%1 含有超过 %2 个字符串</source>
        <translation>%1 holds more than %2 strings</translation>
    </message>
    <message>
        <source>%1 中没有部件 %2</source>
        <translation>%1 has no part %2</translation>
    </message>
    <message>
        <source>%1 含有超过 %2 个单元格</source>
        <translation>%1 holds more than %2 cells</translation>
    </message>
</context>
<context>
    <name>dx_iface</name>
    <message>
        <source>本软件无法读取 DWG 图纸，请在 CAD 软件中将其另存为 DXF 格式后再导入</source>
        <translation>This program cannot read DWG drawings; save the drawing as DXF in your CAD program and import that file</translation>
    </message>
    <message>
        <source>不是 DXF 图纸</source>
        <translation>Not a DXF drawing</translation>
    </message>
    <message>
        <source>无法打开图纸文件</source>
        <translation>The drawing file cannot be opened</translation>
    </message>
    <message>
        <source>图纸文件大于 %1 字节</source>
        <translation>The drawing file is larger than %1 bytes</translation>
    </message>
    <message>
        <source>图纸文件为空</source>
        <translation>The drawing file is empty</translation>
    </message>
    <message>
        <source>图纸中没有图形</source>
        <translation>The drawing contains no shapes</translation>
    </message>
</context>
</TS>
