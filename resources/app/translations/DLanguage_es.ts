<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Brenlow</name>
    <message>
        <source>文件不存在：%1</source>
        <translation>Archivo no encontrado: %1</translation>
    </message>
    <message>
        <source>上传图片格式不支持：%1（仅支持 %2）</source>
        <translation>Formato de imagen no admitido: %1 (solo se admiten %2)</translation>
    </message>
    <message>
        <source>文件打开失败：%1，原因：%2</source>
        <translation>No se puede abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>网络错误: </source>
        <translation>Error de red: </translation>
    </message>
    <message>
        <source>JSON解析失败: </source>
        <translation>No se puede analizar la respuesta JSON: </translation>
    </message>
    <message>
        <source>响应不是JSON对象</source>
        <translation>La respuesta no es un objeto JSON</translation>
    </message>
    <message>
        <source>服务端未返回错误信息，原始响应：</source>
        <translation>El servidor no devolvió ningún mensaje de error; respuesta original: </translation>
    </message>
    <message>
        <source>token失效，请重新登录</source>
        <translation>Su sesión ha caducado; inicie sesión de nuevo</translation>
    </message>
    <message>
        <source>网络错误：</source>
        <translation>Error de red: </translation>
    </message>
</context>
<context>
    <name>BrenlowText</name>
    <message>
        <source>登录成功</source>
        <translation>Sesión iniciada</translation>
    </message>
    <message>
        <source>注册成功</source>
        <translation>Registro completado</translation>
    </message>
    <message>
        <source>Token为空</source>
        <translation>El token está vacío</translation>
    </message>
    <message>
        <source>RSA公钥参数缺失</source>
        <translation>Faltan los parámetros de la clave pública RSA</translation>
    </message>
    <message>
        <source>查无记录</source>
        <translation>No se encontró ningún registro</translation>
    </message>
    <message>
        <source>订单创建失败，未返回订单ID</source>
        <translation>No se pudo crear el pedido: no se devolvió ningún ID</translation>
    </message>
    <message>
        <source>支付二维码链接无效</source>
        <translation>El enlace del código QR de pago no es válido</translation>
    </message>
    <message>
        <source>token验证失败</source>
        <translation>Error de verificación del token</translation>
    </message>
    <message>
        <source>RSA公钥未初始化</source>
        <translation>La clave pública RSA no está preparada</translation>
    </message>
    <message>
        <source>RSA公钥验证失败</source>
        <translation>No se pudo verificar la clave pública RSA</translation>
    </message>
    <message>
        <source>参数缺失</source>
        <translation>Falta un parámetro</translation>
    </message>
    <message>
        <source>订单ID缺失</source>
        <translation>Falta el ID del pedido</translation>
    </message>
    <message>
        <source>分页参数不合法</source>
        <translation>Los parámetros de paginación no son válidos</translation>
    </message>
    <message>
        <source>时间格式错误</source>
        <translation>El formato de hora es incorrecto</translation>
    </message>
    <message>
        <source>支付金额格式非法</source>
        <translation>El importe del pago no es válido</translation>
    </message>
    <message>
        <source>未上传图片</source>
        <translation>No se subió ninguna imagen</translation>
    </message>
    <message>
        <source>文件数据为空</source>
        <translation>Los datos del archivo están vacíos</translation>
    </message>
    <message>
        <source>未找到接口处理器</source>
        <translation>No hay gestor para esta solicitud</translation>
    </message>
    <message>
        <source>服务地址未配置</source>
        <translation>La dirección del servicio no está configurada</translation>
    </message>
    <message>
        <source>应用密钥未配置</source>
        <translation>La clave de la aplicación no está configurada</translation>
    </message>
</context>
<context>
    <name>BrenlowWrapper</name>
    <message>
        <source>鉴权模块未初始化或正在初始化中</source>
        <translation>El módulo de inicio de sesión aún no está listo</translation>
    </message>
    <message>
        <source>内部解析错误，请检查服务端响应内容解析器</source>
        <translation>Error interno de análisis: no se pudo leer la respuesta del servidor</translation>
    </message>
    <message>
        <source>批量下载完成</source>
        <translation>Descarga por lotes terminada</translation>
    </message>
    <message>
        <source>订单批量下载中断：%1</source>
        <translation>Descarga por lotes del pedido interrumpida: %1</translation>
    </message>
</context>
<context>
    <name>ContourOffset</name>
    <message>
        <source>轮廓或偏移距离超出了裁剪库能处理的范围</source>
        <translation>El contorno o la distancia de desplazamiento están fuera del rango que puede manejar la biblioteca de recorte</translation>
    </message>
    <message>
        <source>裁剪库无法处理该轮廓：%1</source>
        <translation>La biblioteca de recorte no pudo procesar el contorno: %1</translation>
    </message>
</context>
<context>
    <name>CropImageCommand</name>
    <message>
        <source>Crop Image</source>
        <translation>Recortar imagen</translation>
    </message>
</context>
<context>
    <name>DataGeneration</name>
    <message>
        <source>第%1个对象（形状编号 %2）的坐标不是有限数值</source>
        <translation>El objeto %1 (forma número %2) tiene coordenadas que no son números finitos</translation>
    </message>
    <message>
        <source>3D对象的Z轴行程（%1 × %2 步）超出了一个步进字的范围</source>
        <translation>El recorrido Z del objeto 3D (%1 × %2 pasos) supera el rango de una palabra de paso</translation>
    </message>
    <message>
        <source>3D对象有 %1 个层间距值，但有 %2 个层间步进</source>
        <translation>El objeto 3D tiene %1 valores de separación de capas para %2 pasos de capa</translation>
    </message>
    <message>
        <source>3D对象第 %1 个层间距处的深度不是有限数值</source>
        <translation>La profundidad del objeto 3D en la separación de capas %1 no es un número finito</translation>
    </message>
    <message>
        <source>3D对象的Z轴行程 %1 步超出了一个步进字的范围</source>
        <translation>El recorrido Z del objeto 3D (%1 pasos) supera el rango de una palabra de paso</translation>
    </message>
    <message>
        <source>位于 X %1 mm、Y %2 mm 的对象（%3 × %4 mm）超出了打标数据能表示的坐标范围</source>
        <translation>El objeto en X %1 mm, Y %2 mm (%3 × %4 mm) queda fuera de las coordenadas que pueden representar los datos de marcado</translation>
    </message>
    <message>
        <source>延时对象的等待时间 %1 ms 超出了一个等待字能表示的范围（最长 %2 ms）</source>
        <translation>La espera del objeto de retardo de %1 ms supera lo que puede representar una palabra de espera (como máximo %2 ms)</translation>
    </message>
    <message>
        <source>延时对象的输送线距离 %1 mm 超出了一个等待字能表示的范围</source>
        <translation>La distancia de la cinta del objeto de retardo de %1 mm supera lo que puede representar una palabra de espera</translation>
    </message>
    <message>
        <source>预览的边框超出了打标数据能表示的坐标范围</source>
        <translation>El marco de vista previa queda fuera de las coordenadas que pueden representar los datos de marcado</translation>
    </message>
    <message>
        <source>位于 X %1 mm、Y %2 mm 的浮雕图片（%3 × %4 mm）的步进深度 %5 步不能为负数</source>
        <translation>La profundidad de paso de %5 pasos de la imagen en relieve en X %1 mm, Y %2 mm (%3 × %4 mm) no puede ser negativa</translation>
    </message>
    <message>
        <source>位于 X %1 mm、Y %2 mm 的浮雕图片（%3 × %4 mm）的Z轴行程 %5 步超出了一个步进字的范围</source>
        <translation>El recorrido Z de %5 pasos de la imagen en relieve en X %1 mm, Y %2 mm (%3 × %4 mm) supera el rango de una palabra de paso</translation>
    </message>
</context>
<context>
    <name>Domain</name>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>颜色设置</source>
        <translation>Ajustes de color</translation>
    </message>
    <message>
        <source>灰度转换</source>
        <translation>Conversión a escala de grises</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>视窗匹配</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Ctrl+Alt+M</source>
        <translation>Ctrl+Alt+M</translation>
    </message>
    <message>
        <source>视窗填充</source>
        <translation>Llenar la ventana</translation>
    </message>
    <message>
        <source>Ctrl+Alt+F</source>
        <translation>Ctrl+Alt+F</translation>
    </message>
    <message>
        <source> 保存为</source>
        <translation> Guardar como</translation>
    </message>
    <message>
        <source>Ctrl+Alt+S</source>
        <translation>Ctrl+Alt+S</translation>
    </message>
    <message>
        <source>雕刻对象生成</source>
        <translation>Crear objeto de grabado</translation>
    </message>
    <message>
        <source>Shift+C</source>
        <translation>Shift+C</translation>
    </message>
    <message>
        <source>径向灰度转换</source>
        <translation>Conversión radial a escala de grises</translation>
    </message>
    <message>
        <source>全局灰度转换</source>
        <translation>Conversión global a escala de grises</translation>
    </message>
    <message>
        <source>灰度转换取消</source>
        <translation>Cancelar conversión a escala de grises</translation>
    </message>
    <message>
        <source>纯色设置</source>
        <translation>Definir color sólido</translation>
    </message>
    <message>
        <source>取消纯色</source>
        <translation>Quitar color sólido</translation>
    </message>
    <message>
        <source>定向预览</source>
        <translation>Vista previa de orientación</translation>
    </message>
    <message>
        <source>Ctrl+Alt+D</source>
        <translation>Ctrl+Alt+D</translation>
    </message>
    <message>
        <source>模型缩放</source>
        <translation>Escalar modelo</translation>
    </message>
    <message>
        <source>隐藏水晶框</source>
        <translation>Ocultar bloque de cristal</translation>
    </message>
    <message>
        <source>水晶框可视化</source>
        <translation>Mostrar bloque de cristal</translation>
    </message>
    <message>
        <source>浮雕数据生成</source>
        <translation>Crear datos de relieve</translation>
    </message>
    <message>
        <source>当前文件：</source>
        <translation>Archivo actual:</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>显示水晶框</source>
        <translation>Mostrar bloque de cristal</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>读取模型文件时发生错误: %1</source>
        <translation>Error al leer el archivo de modelo: %1</translation>
    </message>
    <message>
        <source>当前文件: %1</source>
        <translation>Archivo actual: %1</translation>
    </message>
    <message>
        <source>%1 - 3D Viewer</source>
        <translation>%1 - Visor 3D</translation>
    </message>
    <message>
        <source>打开3D模型文件</source>
        <translation>Abrir archivo de modelo 3D</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;所有文件 (*.*)</source>
        <translation>Archivos de modelo 3D (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>无法打开模型文件 %1：%2</source>
        <translation>No se pudo abrir el archivo de modelo %1: %2</translation>
    </message>
    <message>
        <source>图片 %1 未能保存。</source>
        <translation>No se pudo guardar la imagen %1.</translation>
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
        <translation>No es un dibujo DXF binario</translation>
    </message>
    <message>
        <source>图纸在第 %1 字节的组码中途结束</source>
        <translation>El dibujo termina a mitad de un código de grupo en el byte %1</translation>
    </message>
    <message>
        <source>图纸在第 %1 字节、组 %2 的值中途结束</source>
        <translation>El dibujo termina a mitad del valor del grupo %2 en el byte %1</translation>
    </message>
    <message>
        <source>图纸转换为文本后大于 %1 字节</source>
        <translation>El dibujo supera los %1 bytes como texto</translation>
    </message>
</context>
<context>
    <name>DxfGroupReader</name>
    <message>
        <source>第 %1 行不是组码</source>
        <translation>La línea %1 no es un código de grupo</translation>
    </message>
    <message>
        <source>图纸在第 %1 行的组中途结束</source>
        <translation>El dibujo termina a mitad de un grupo en la línea %1</translation>
    </message>
    <message>
        <source>图纸文件不完整，在结尾之前被截断</source>
        <translation>El archivo del dibujo está incompleto: se corta antes del final</translation>
    </message>
</context>
<context>
    <name>DxfLibReader</name>
    <message>
        <source>DXF 读取库无法读取该图纸：%1</source>
        <translation>La biblioteca DXF no puede leer el dibujo: %1</translation>
    </message>
</context>
<context>
    <name>FileImport</name>
    <message>
        <source>无法导入文件 %1：%2</source>
        <translation>No se pudo importar el archivo %1: %2</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>不是文件</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>文件无法读取（%1）</source>
        <translation>el archivo no se puede leer (%1)</translation>
    </message>
    <message>
        <source>文件过大（超过 %1 MB）</source>
        <translation>el archivo es demasiado grande (más de %1 MB)</translation>
    </message>
    <message>
        <source>文件为空</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>不是设置文件（内容不是文本）</source>
        <translation>no es un archivo de configuración (el contenido no es texto)</translation>
    </message>
    <message>
        <source>文件不完整（最后一行被截断）</source>
        <translation>el archivo está incompleto (la última línea está cortada)</translation>
    </message>
    <message>
        <source>第 %1 行不是设置文件的内容</source>
        <translation>la línea %1 no es contenido de configuración</translation>
    </message>
    <message>
        <source>第 %1 行：节 [%2] 重复出现</source>
        <translation>línea %1: la sección [%2] aparece repetida</translation>
    </message>
    <message>
        <source>第 %1 行：键 %2 重复出现</source>
        <translation>línea %1: la clave %2 aparece repetida</translation>
    </message>
    <message>
        <source>文件中没有任何设置</source>
        <translation>el archivo no contiene ninguna configuración</translation>
    </message>
    <message>
        <source>文件格式错误（第 %1 个字节处：%2）</source>
        <translation>formato incorrecto (en el byte %1: %2)</translation>
    </message>
    <message>
        <source>成员 %1 重复出现</source>
        <translation>el miembro %1 aparece repetido</translation>
    </message>
    <message>
        <source>无法创建临时文件夹</source>
        <translation>no se puede crear una carpeta temporal</translation>
    </message>
    <message>
        <source>不是设置文件</source>
        <translation>no es un archivo de configuración</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>磁盘空间已满</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>磁盘为只读</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>文件为只读或已被锁定</source>
        <translation>el archivo es de solo lectura o está bloqueado</translation>
    </message>
    <message>
        <source>没有写入文件夹 %1 的权限</source>
        <translation>no hay permiso para escribir en la carpeta %1</translation>
    </message>
    <message>
        <source>文件夹 %1 不存在</source>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>源文件 %1 不存在或无法读取</source>
        <translation>el archivo de origen %1 no existe o no se puede leer</translation>
    </message>
    <message>
        <source>没有可写入的内容</source>
        <translation>no hay contenido que escribir</translation>
    </message>
    <message>
        <source>写入在完成前被中断</source>
        <translation>la escritura se interrumpió antes de terminar</translation>
    </message>
    <message>
        <source>写入的文件不完整</source>
        <translation>el archivo escrito está incompleto</translation>
    </message>
    <message>
        <source>写入失败（%1）</source>
        <translation>error de escritura (%1)</translation>
    </message>
    <message>
        <source>无法保存文件 %1：%2</source>
        <translation>No se pudo guardar el archivo %1: %2</translation>
    </message>
    <message>
        <source>同名的文件夹已存在</source>
        <translation>ya existe una carpeta con ese nombre</translation>
    </message>
</context>
<context>
    <name>FillPolygonDry</name>
    <message>
        <source>填充需要 %1 条线段，超过了每个对象允许的 %2 条</source>
        <translation>El relleno necesita %1 segmentos de línea, más de los %2 permitidos por objeto</translation>
    </message>
    <message>
        <source>轮廓的坐标超出了裁剪库能处理的范围</source>
        <translation>El contorno tiene coordenadas fuera del rango que puede manejar la biblioteca de recorte</translation>
    </message>
    <message>
        <source>裁剪库无法处理该轮廓：%1</source>
        <translation>La biblioteca de recorte no pudo procesar el contorno: %1</translation>
    </message>
</context>
<context>
    <name>GenerationTask</name>
    <message>
        <source>任务已取消</source>
        <translation>Tarea cancelada</translation>
    </message>
    <message>
        <source>没有可打标的内容：任务中没有任何对象会留下激光的痕迹</source>
        <translation>Nada que marcar: ningún objeto del trabajo deja un trazo de láser</translation>
    </message>
</context>
<context>
    <name>Graphics3DShape</name>
    <message>
        <source>点坐标解析错误</source>
        <translation>No se pueden leer las coordenadas del punto</translation>
    </message>
</context>
<context>
    <name>GraphicsBarcode</name>
    <message>
        <source>no bars</source>
        <translation>sin barras</translation>
    </message>
</context>
<context>
    <name>GraphicsBaseShape</name>
    <message>
        <source>rectangle</source>
        <translation>rectángulo</translation>
    </message>
    <message>
        <source>（未记录文件名）</source>
        <translation>(sin nombre de archivo registrado)</translation>
    </message>
</context>
<context>
    <name>GraphicsBezier</name>
    <message>
        <source>bezier</source>
        <translation>bézier</translation>
    </message>
</context>
<context>
    <name>GraphicsColorImgShape</name>
    <message>
        <source>colour image</source>
        <translation>imagen en color</translation>
    </message>
    <message>
        <source>点坐标解析错误</source>
        <translation>No se pueden leer las coordenadas del punto</translation>
    </message>
    <message>
        <source>colorNum 数值解析错误</source>
        <translation>No se puede leer el valor de colorNum</translation>
    </message>
    <message>
        <source>图片有 %1 × %2 像素，彩色图片最多 %3 像素、每边最多 %4 像素</source>
        <translation>la imagen tiene %1 × %2 píxeles; una imagen en color puede tener como máximo %3 píxeles y %4 píxeles por lado</translation>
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
        <translation>los %1 contorno(s) del dibujo están fuera del rango de coordenadas</translation>
    </message>
    <message>
        <source>图纸的 %1 个轮廓全部含有无效数值</source>
        <translation>los %1 contorno(s) del dibujo contienen valores numéricos no válidos</translation>
    </message>
    <message>
        <source>图纸的轮廓全部被略去：%1 个超出坐标范围，%2 个含有无效数值</source>
        <translation>se omitieron todos los contornos del dibujo: %1 fuera del rango de coordenadas, %2 con valores numéricos no válidos</translation>
    </message>
    <message>
        <source>其变换使图纸超出 %1 个单位的范围</source>
        <translation>su transformación lleva el dibujo más allá de %1 unidades</translation>
    </message>
    <message>
        <source>图纸中没有可添加的图形</source>
        <translation>el dibujo no contiene nada que se pueda añadir</translation>
    </message>
</context>
<context>
    <name>GraphicsItemGroup</name>
    <message>
        <source>group</source>
        <translation>grupo</translation>
    </message>
</context>
<context>
    <name>GraphicsLineItem</name>
    <message>
        <source>line</source>
        <translation>línea</translation>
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
        <translation>su transformación lleva el contorno más allá de %1 unidades</translation>
    </message>
    <message>
        <source>文件中的 %1 条路径全部含有无效数值、超出坐标范围或没有面积</source>
        <translation>los %1 trazado(s) del archivo contienen valores no válidos, superan el rango de coordenadas o no tienen área</translation>
    </message>
    <message>
        <source>文件中没有可添加的图形</source>
        <translation>el archivo no contiene ningún dibujo que se pueda añadir</translation>
    </message>
    <message>
        <source>图形超出 %1 个单位的坐标范围</source>
        <translation>el dibujo supera el rango de coordenadas de %1 unidades</translation>
    </message>
</context>
<context>
    <name>GraphicsPolygonItem</name>
    <message>
        <source>polygon</source>
        <translation>polígono</translation>
    </message>
</context>
<context>
    <name>GraphicsRectItem</name>
    <message>
        <source>rectangle</source>
        <translation>rectángulo</translation>
    </message>
</context>
<context>
    <name>GraphicsShapeEllipseItem</name>
    <message>
        <source>ellipse</source>
        <translation>elipse</translation>
    </message>
</context>
<context>
    <name>GraphicsTextItem</name>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
</context>
<context>
    <name>HpglReader</name>
    <message>
        <source>无法读取该文件</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>文件大于 %1 MiB</source>
        <translation>el archivo ocupa más de %1 MiB</translation>
    </message>
</context>
<context>
    <name>ItemXml</name>
    <message>
        <source>%1=&quot;%2&quot; 不是有限数值，改用 %3</source>
        <translation>%1=&quot;%2&quot; no es un número finito; se usa %3</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; 超出坐标范围（最大 %3 个单位）</source>
        <translation>%1=&quot;%2&quot; está fuera del rango de coordenadas (como máximo %3 unidades)</translation>
    </message>
    <message>
        <source>“%1”声明了 %2 个点，但最多只含 %3 个</source>
        <translation>«%1» declara %2 puntos pero contiene como máximo %3</translation>
    </message>
</context>
<context>
    <name>ModelAlgoManager</name>
    <message>
        <source>提取进度</source>
        <translation>Progreso de extracción</translation>
    </message>
    <message>
        <source>分析模型色彩主成分...</source>
        <translation>Analizando los colores principales del modelo...</translation>
    </message>
    <message>
        <source>自适应采样...</source>
        <translation>Muestreo adaptativo...</translation>
    </message>
    <message>
        <source>路径生成进度</source>
        <translation>Progreso de generación de trayectorias</translation>
    </message>
    <message>
        <source>任务已取消</source>
        <translation>Tarea cancelada</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>开始提取: 1 / 4</source>
        <translation>Extracción iniciada: 1 / 4</translation>
    </message>
    <message>
        <source>提取进度: 2 / 4</source>
        <translation>Progreso de extracción: 2 / 4</translation>
    </message>
    <message>
        <source>提取进度: 3 / 4</source>
        <translation>Progreso de extracción: 3 / 4</translation>
    </message>
    <message>
        <source>提取进度: 4 / 4</source>
        <translation>Progreso de extracción: 4 / 4</translation>
    </message>
</context>
<context>
    <name>ModelColorPalette</name>
    <message>
        <source>模型调色板</source>
        <translation>Paleta de colores del modelo</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ModelFileLoader</name>
    <message>
        <source>Assimp加载失败: %1</source>
        <translation>Assimp no pudo cargar el modelo: %1</translation>
    </message>
    <message>
        <source>文件中没有三角面</source>
        <translation>el archivo no contiene triángulos</translation>
    </message>
    <message>
        <source>模型的坐标超出了可以计算的范围</source>
        <translation>las coordenadas del modelo superan el rango que se puede calcular</translation>
    </message>
    <message>
        <source>模型没有尺寸：所有顶点都在同一点上</source>
        <translation>el modelo no tiene tamaño: todos sus vértices están en el mismo punto</translation>
    </message>
</context>
<context>
    <name>ModelRTSTranformationDialog</name>
    <message>
        <source>模型刚体变换</source>
        <translation>Transformación del modelo</translation>
    </message>
    <message>
        <source>缩放X</source>
        <translation>Escala X</translation>
    </message>
    <message>
        <source>缩放Y</source>
        <translation>Escala Y</translation>
    </message>
    <message>
        <source>缩放Z</source>
        <translation>Escala Z</translation>
    </message>
    <message>
        <source>平移X</source>
        <translation>Mover X</translation>
    </message>
    <message>
        <source>平移Y</source>
        <translation>Mover Y</translation>
    </message>
    <message>
        <source>平移Z</source>
        <translation>Mover Z</translation>
    </message>
    <message>
        <source>旋转X</source>
        <translation>Rotar X</translation>
    </message>
    <message>
        <source>旋转Y</source>
        <translation>Rotar Y</translation>
    </message>
    <message>
        <source>旋转Z</source>
        <translation>Rotar Z</translation>
    </message>
    <message>
        <source>尺寸X</source>
        <translation>Tamaño X</translation>
    </message>
    <message>
        <source>尺寸Y</source>
        <translation>Tamaño Y</translation>
    </message>
    <message>
        <source>尺寸Z</source>
        <translation>Tamaño Z</translation>
    </message>
</context>
<context>
    <name>NumberField</name>
    <message>
        <source>%1：请输入“最小-最大”两个数值，例如 %2（允许范围 %3）</source>
        <translation>%1: introduzca dos valores como «mínimo-máximo», por ejemplo %2 (rango permitido %3)</translation>
    </message>
    <message>
        <source>%1：最小值 %2 大于最大值 %3</source>
        <translation>%1: el mínimo %2 es mayor que el máximo %3</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>NumberRule</name>
    <message>
        <source>%1：未填写数值（允许范围 %2）</source>
        <translation>%1: no se ha introducido ningún valor (rango permitido %2)</translation>
    </message>
    <message>
        <source>%1：“%2”不是数字（允许范围 %3）</source>
        <translation>%1: «%2» no es un número (rango permitido %3)</translation>
    </message>
    <message>
        <source>%1：“%2”的写法不明确：请用“%3”作小数点，不要使用千位分隔符（允许范围 %4）</source>
        <translation>%1: «%2» es ambiguo: use «%3» como separador decimal y ningún separador de miles (rango permitido %4)</translation>
    </message>
    <message>
        <source>%1：“%2”必须是整数（允许范围 %3）</source>
        <translation>%1: «%2» debe ser un número entero (rango permitido %3)</translation>
    </message>
    <message>
        <source>%1：“%2”最多只能有 %3 位小数（允许范围 %4）</source>
        <translation>%1: «%2» admite como máximo %3 decimales (rango permitido %4)</translation>
    </message>
    <message>
        <source>%1：“%2”不在允许范围 %3 内</source>
        <translation>%1: «%2» está fuera del rango permitido %3</translation>
    </message>
    <message>
        <source>%1：当前的值 %2 不在允许范围 %3 内</source>
        <translation>%1: el valor actual %2 está fuera del rango permitido %3</translation>
    </message>
    <message>
        <source>%1：当前的值 %2 不是整数，只能按 %3 的步长标刻（允许范围 %4）</source>
        <translation>%1: el valor actual %2 no es un número entero; solo se puede marcar en pasos de %3 (rango permitido %4)</translation>
    </message>
</context>
<context>
    <name>PictureFileReader</name>
    <message>
        <source>文件不存在</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>无法读取该文件</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>文件为空</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>不是可以读取的图片文件</source>
        <translation>no es un archivo de imagen que se pueda leer</translation>
    </message>
    <message>
        <source>图片文件不完整或已损坏</source>
        <translation>el archivo de imagen está incompleto o dañado</translation>
    </message>
    <message>
        <source>图片声明的尺寸 %1 × %2 像素远大于文件（%3 字节）所能容纳的数据，文件已损坏</source>
        <translation>la imagen declara un tamaño de %1 × %2 píxeles, mucho más de lo que cabe en un archivo de %3 bytes; el archivo está dañado</translation>
    </message>
    <message>
        <source>图片有 %1 × %2 像素，需要约 %3 MiB 内存，而系统当前可用的内存只有 %4 MiB</source>
        <translation>la imagen tiene %1 × %2 píxeles y necesita unos %3 MiB de memoria, pero el sistema solo tiene %4 MiB libres</translation>
    </message>
    <message>
        <source>图片需要约 %1 MiB 内存，超过了环境变量 QT_IMAGEIO_MAXALLOC 设定的 %2 MiB 上限</source>
        <translation>la imagen necesita unos %1 MiB de memoria, más que el límite de %2 MiB fijado por la variable de entorno QT_IMAGEIO_MAXALLOC</translation>
    </message>
</context>
<context>
    <name>PreviewDirectionSelector</name>
    <message>
        <source>定向90°旋转预览</source>
        <translation>Vista previa de orientación a 90°</translation>
    </message>
    <message>
        <source>记录当前为最近</source>
        <translation>Guardar actual como reciente</translation>
    </message>
    <message>
        <source>恢复到原始</source>
        <translation>Volver al original</translation>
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
        <translation>Volver al más reciente</translation>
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
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>工程包已损坏：开头不完整</source>
        <translation>el paquete de proyecto está dañado: el inicio está incompleto</translation>
    </message>
    <message>
        <source>无法创建工程的临时文件夹</source>
        <translation>no se puede crear la carpeta temporal del proyecto</translation>
    </message>
    <message>
        <source>工程包已损坏：第 %1 项不完整</source>
        <translation>el paquete de proyecto está dañado: la entrada %1 está incompleta</translation>
    </message>
    <message>
        <source>工程包第 %1 项的文件名不可用</source>
        <translation>el nombre de archivo de la entrada %1 del paquete de proyecto no se puede usar</translation>
    </message>
    <message>
        <source>无法写入临时文件 %1</source>
        <translation>no se puede escribir el archivo temporal %1</translation>
    </message>
    <message>
        <source>文件名 %1 不能放入工程包</source>
        <translation>el nombre de archivo %1 no puede incluirse en un paquete de proyecto</translation>
    </message>
    <message>
        <source>文件 %1 太大，无法放入工程包</source>
        <translation>el archivo %1 es demasiado grande para un paquete de proyecto</translation>
    </message>
    <message>
        <source>不是工程包</source>
        <translation>no es un paquete de proyecto</translation>
    </message>
    <message>
        <source>工程包第 %1 项与前面的同名项内容不同</source>
        <translation>la entrada %1 del paquete de proyecto tiene el nombre de una entrada anterior pero otro contenido</translation>
    </message>
</context>
<context>
    <name>ProjectReader</name>
    <message>
        <source>第 %1 行：%2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>文档不完整，在此提前结束</source>
        <translation>el documento está incompleto y termina antes de tiempo aquí</translation>
    </message>
    <message>
        <source>文档在第 %1 列含有不应出现的内容</source>
        <translation>el documento contiene contenido inesperado en la columna %1</translation>
    </message>
    <message>
        <source>文档在第 %1 列格式有误</source>
        <translation>el documento tiene un formato incorrecto en la columna %1</translation>
    </message>
    <message>
        <source>无法创建工程的临时文件夹</source>
        <translation>no se puede crear la carpeta temporal del proyecto</translation>
    </message>
    <message>
        <source>工程包中没有画布文档 %1</source>
        <translation>el paquete de proyecto no contiene el documento de lienzo %1</translation>
    </message>
    <message>
        <source>画布文档 %1 无法读取</source>
        <translation>no se puede leer el documento de lienzo %1</translation>
    </message>
    <message>
        <source>内存不足，文档无法读取</source>
        <translation>memoria insuficiente para leer el documento</translation>
    </message>
    <message>
        <source>文档无法读取</source>
        <translation>no se puede leer el documento</translation>
    </message>
    <message>
        <source>不是工程文档：其中没有画布</source>
        <translation>no es un documento de proyecto: no tiene lienzo</translation>
    </message>
    <message>
        <source>工程的读取已中止</source>
        <translation>se detuvo la lectura del proyecto</translation>
    </message>
    <message>
        <source>组的嵌套超过 %1 层</source>
        <translation>los grupos están anidados en más de %1 niveles</translation>
    </message>
    <message>
        <source>其轮廓超出画布 %1 个单位的范围</source>
        <translation>su contorno sobrepasa las %1 unidades que puede abarcar el lienzo</translation>
    </message>
    <message>
        <source>第 %1 行：“%2”元素无法使用：%3</source>
        <translation>Línea %1: el elemento «%2» no se puede usar: %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Align Items</source>
        <translation>Alinear elementos</translation>
    </message>
    <message>
        <source>Move Graphics Items</source>
        <translation>Mover elementos gráficos</translation>
    </message>
    <message>
        <source>WH Graphics Items</source>
        <translation>Ancho/alto de elementos gráficos</translation>
    </message>
    <message>
        <source>Mirror Graphics Items</source>
        <translation>Reflejar elementos gráficos</translation>
    </message>
    <message>
        <source>设置阵列参数</source>
        <translation>Definir parámetros de matriz</translation>
    </message>
</context>
<context>
    <name>QrEncoder</name>
    <message>
        <source>the text does not fit the largest symbol</source>
        <translation>el texto no cabe en el símbolo más grande</translation>
    </message>
    <message>
        <source>the text cannot be encoded</source>
        <translation>el texto no se puede codificar</translation>
    </message>
</context>
<context>
    <name>QrSymbolBuild</name>
    <message>
        <source>GS1 data needs &quot;(AI)&quot; groups starting with (01)</source>
        <translation>Los datos GS1 necesitan grupos &quot;(AI)&quot; que empiecen por (01)</translation>
    </message>
    <message>
        <source>the text cannot be encoded</source>
        <translation>el texto no se puede codificar</translation>
    </message>
    <message>
        <source>the encoder delivered no modules</source>
        <translation>el codificador no generó ningún módulo</translation>
    </message>
</context>
<context>
    <name>Quarvel</name>
    <message>
        <source>文件不存在</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>不支持的文件类型</source>
        <translation>este tipo de archivo no es compatible</translation>
    </message>
</context>
<context>
    <name>ReliefReconstructPipeline</name>
    <message>
        <source>路径生成进度</source>
        <translation>Progreso de generación de trayectorias</translation>
    </message>
    <message>
        <source>任务已取消</source>
        <translation>Tarea cancelada</translation>
    </message>
    <message>
        <source>生成完毕</source>
        <translation>Generación terminada</translation>
    </message>
</context>
<context>
    <name>SVGModel</name>
    <message>
        <source>元素嵌套超过 %1 层</source>
        <translation>sus elementos están anidados a más de %1 niveles</translation>
    </message>
    <message>
        <source>文件不完整（第 %1 行后中断）</source>
        <translation>el archivo está incompleto (se interrumpe después de la línea %1)</translation>
    </message>
    <message>
        <source>第 %1 行有 XML 错误</source>
        <translation>la línea %1 contiene un error de XML</translation>
    </message>
    <message>
        <source>不是 SVG 图形文件</source>
        <translation>no es un dibujo SVG</translation>
    </message>
    <message>
        <source>无法读取该文件</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>文件大于 %1 MiB</source>
        <translation>el archivo ocupa más de %1 MiB</translation>
    </message>
</context>
<context>
    <name>ShapeXmlSections</name>
    <message>
        <source>%1 x %2 个单元的阵列超过一个对象最多可有的 %3 个单元</source>
        <translation>una matriz de %1 x %2 celdas supera las %3 que puede tener un objeto</translation>
    </message>
</context>
<context>
    <name>SlicingSettingsDialog</name>
    <message>
        <source>轮廓提取参数设置</source>
        <translation>Ajustes de extracción de contornos</translation>
    </message>
    <message>
        <source>切片法向量X</source>
        <translation>Normal de corte X</translation>
    </message>
    <message>
        <source>切片法向量Y</source>
        <translation>Normal de corte Y</translation>
    </message>
    <message>
        <source>切片法向量Z</source>
        <translation>Normal de corte Z</translation>
    </message>
    <message>
        <source>层间距</source>
        <translation>Separación entre capas</translation>
    </message>
    <message>
        <source>等比缩放</source>
        <translation>Escala uniforme</translation>
    </message>
    <message>
        <source>抖动系数</source>
        <translation>Coeficiente de tramado</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5，可增强平行于切片面片的采样效果，仅作用于obj, glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5: mejora el muestreo de caras paralelas a los cortes; solo modelos con textura (obj, glb)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>层合并阈值</source>
        <translation>Umbral de unión de capas</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01，合并相邻稀疏层，减少标刻层数，仅作用于obj, glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01: une capas dispersas vecinas para marcar menos capas; solo modelos con textura (obj, glb)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>%1、%2、%3 不能全为 0：切片平面需要一个方向。</source>
        <translation>%1, %2 y %3 no pueden ser todos 0: el plano de corte necesita una dirección.</translation>
    </message>
</context>
<context>
    <name>SnapShotSettingDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>分辨率(宽×高)</source>
        <translation>Resolución (ancho × alto)</translation>
    </message>
    <message>
        <source> ×</source>
        <translation> ×</translation>
    </message>
    <message>
        <source>     保存格式</source>
        <translation>     Formato</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>ancho</translation>
    </message>
    <message>
        <source>高</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>请输入文件名：图片以它为名保存。</source>
        <translation>Introduzca un nombre de archivo: la imagen se guarda con ese nombre.</translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Trellick</name>
    <message>
        <source>校正系数不是有限数</source>
        <translation>Un coeficiente de corrección no es un número finito</translation>
    </message>
    <message>
        <source>正方形边长必须大于0</source>
        <translation>El lado del cuadrado debe ser mayor que 0</translation>
    </message>
    <message>
        <source>插入点数不能为负数</source>
        <translation>El número de puntos insertados no puede ser negativo</translation>
    </message>
    <message>
        <source>视场尺寸必须大于0</source>
        <translation>El tamaño del campo debe ser mayor que 0</translation>
    </message>
    <message>
        <source>实际点数少于理论点数</source>
        <translation>Se midieron menos puntos de los que tiene el patrón</translation>
    </message>
    <message>
        <source>标定点数不能少于9个</source>
        <translation>Se necesitan al menos 9 puntos de calibración</translation>
    </message>
</context>
<context>
    <name>VarTextDataFile</name>
    <message>
        <source>%1 无法打开</source>
        <translation>no se puede abrir %1</translation>
    </message>
    <message>
        <source>%1 不是普通文件</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 无法打开：%2</source>
        <translation>no se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 超过 %2 字节</source>
        <translation>%1 ocupa más de %2 bytes</translation>
    </message>
    <message>
        <source>%1 不是 UTF-8 编码，且没有可用的 GBK 解码器</source>
        <translation>%1 no está en UTF-8 y no hay ningún decodificador GBK disponible</translation>
    </message>
    <message>
        <source>文件含有超过 %1 行</source>
        <translation>el archivo contiene más de %1 filas</translation>
    </message>
    <message>
        <source>文件含有超过 %1 个单元格</source>
        <translation>el archivo contiene más de %1 celdas</translation>
    </message>
    <message>
        <source>未指定数据文件</source>
        <translation>No se ha indicado ningún archivo de datos</translation>
    </message>
    <message>
        <source>%1 不存在</source>
        <translation>%1 no existe</translation>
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
        <translation>El archivo descomprimido supera el límite de %1 MiB</translation>
    </message>
    <message>
        <source>文件不存在: %1</source>
        <translation>Archivo no encontrado: %1</translation>
    </message>
    <message>
        <source>无法打开文件: %1</source>
        <translation>No se puede abrir el archivo: %1</translation>
    </message>
    <message>
        <source>未能从文件中提取到矢量路径</source>
        <translation>No se pudo leer ningún trazado vectorial del archivo</translation>
    </message>
</context>
<context>
    <name>XlsxSheetReader</name>
    <message>
        <source>%1 不是 XLSX 工作簿（不是 ZIP 压缩包）</source>
        <translation>%1 no es un libro XLSX (no es un archivo ZIP)</translation>
    </message>
    <message>
        <source>工作簿的部件 %1 超过 %2 字节</source>
        <translation>la parte %1 del libro ocupa más de %2 bytes</translation>
    </message>
    <message>
        <source>工作簿的部件 %1 无法读取：%2</source>
        <translation>no se puede leer la parte %1 del libro: %2</translation>
    </message>
    <message>
        <source>%1 中没有工作簿</source>
        <translation>%1 no contiene ningún libro</translation>
    </message>
    <message>
        <source>%1 中没有工作表</source>
        <translation>%1 no contiene ninguna hoja</translation>
    </message>
    <message>
        <source>%1 没有指明当前工作表在哪里</source>
        <translation>%1 no indica dónde está su hoja activa</translation>
    </message>
    <message>
        <source>%1 含有超过 %2 个字符串</source>
        <translation>%1 contiene más de %2 cadenas</translation>
    </message>
    <message>
        <source>%1 中没有部件 %2</source>
        <translation>%1 no tiene la parte %2</translation>
    </message>
    <message>
        <source>%1 含有超过 %2 个单元格</source>
        <translation>%1 contiene más de %2 celdas</translation>
    </message>
</context>
<context>
    <name>dx_iface</name>
    <message>
        <source>本软件无法读取 DWG 图纸，请在 CAD 软件中将其另存为 DXF 格式后再导入</source>
        <translation>Este programa no puede leer dibujos DWG; guarde el dibujo como DXF en su programa CAD e importe ese archivo</translation>
    </message>
    <message>
        <source>不是 DXF 图纸</source>
        <translation>No es un dibujo DXF</translation>
    </message>
    <message>
        <source>无法打开图纸文件</source>
        <translation>No se puede abrir el archivo del dibujo</translation>
    </message>
    <message>
        <source>图纸文件大于 %1 字节</source>
        <translation>El archivo del dibujo supera los %1 bytes</translation>
    </message>
    <message>
        <source>图纸文件为空</source>
        <translation>El archivo del dibujo está vacío</translation>
    </message>
    <message>
        <source>图纸中没有图形</source>
        <translation>El dibujo no contiene elementos</translation>
    </message>
</context>
</TS>
