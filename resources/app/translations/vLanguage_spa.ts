<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>AdvancedWidget</name>
    <message>
        <source>高级</source>
        <translation>Avanzado</translation>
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
        <translation>[Canales]
1. Canal R (rojo): componente rojo de la imagen; separa objetivos rojos del fondo.
2. Canal G (verde): componente verde; separa objetivos verdes del fondo.
3. Canal B (azul): componente azul; separa objetivos azules del fondo.
4. Canal H (tono): tono del espacio de color HSV, el tipo de color (0-179), independiente del brillo; útil para coincidencias exactas de color.
5. Canal S (saturación): saturación del espacio de color HSV (0-255); cuanto más alta, más vivo el color; distingue objetivos de color puro de los pálidos.
6. Canal V (valor): brillo del espacio de color HSV (0-255); útil para objetivos con fuerte contraste entre claro y oscuro.

[Umbral de binarización]
Rango 0-255, aplicado a los píxeles del canal elegido:
- valor de píxel ≥ umbral → 255 (blanco)
- valor de píxel &lt; umbral → 0 (negro)

[Reconocimiento]
1. Reducción de ruido: descarta píxeles oscuros o claros ajenos y resalta el contorno del objetivo.
2. Contraste: convierte objetivo y fondo en blanco y negro, lo que hace más precisa la coincidencia de plantilla.
3. Menos cálculo: las imágenes binarias son pequeñas y se reconocen algo más rápido.
4. Escenas: la combinación de canal y umbral se adapta a distintas luces y fondos (p. ej. un umbral H para el color, un umbral V para el brillo).</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>R（红色）</source>
        <translation>R (rojo)</translation>
    </message>
    <message>
        <source>G（绿色）</source>
        <translation>G (verde)</translation>
    </message>
    <message>
        <source>B（蓝色）</source>
        <translation>B (azul)</translation>
    </message>
    <message>
        <source>H（色调）</source>
        <translation>H (tono)</translation>
    </message>
    <message>
        <source>S（饱和度）</source>
        <translation>S (saturación)</translation>
    </message>
    <message>
        <source>V（明度）</source>
        <translation>V (valor)</translation>
    </message>
    <message>
        <source>二值化阈值</source>
        <translation>Umbral de binarización</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>通道: %1, 阈值: %2</source>
        <translation>Canal: %1, umbral: %2</translation>
    </message>
    <message>
        <source>还未截取模版图像</source>
        <translation>Aún no se ha recortado ninguna imagen de plantilla</translation>
    </message>
</context>
<context>
    <name>CameraFieldRules</name>
    <message>
        <source>曝光</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>Fotogramas/s</translation>
    </message>
    <message>
        <source>%1：“%2”不在相机的步长上：从 %3 起每 %4 一档（允许范围 %5）</source>
        <translation>%1: «%2» no es uno de los pasos de la cámara: empiezan en %3 y suben de %4 en %4 (rango permitido %5)</translation>
    </message>
    <message>
        <source>%1：相机没有接受“%2”，设置未改变</source>
        <translation>%1: la cámara no aceptó «%2»; el ajuste no ha cambiado</translation>
    </message>
    <message>
        <source>%1：相机接受了“%2”，但无法读回它采用的值</source>
        <translation>%1: la cámara aceptó «%2», pero no se puede leer el valor que usa</translation>
    </message>
    <message>
        <source>%1：相机没有采用“%2”，而是设为“%3”</source>
        <translation>%1: la cámara no usó «%2», sino que fijó «%3»</translation>
    </message>
    <message>
        <source>曝光：%1 对应 %2 ×100 µs，超出相机的范围 %3，相机的曝光未改变</source>
        <translation>Exposición: %1 corresponde a %2 ×100 µs, fuera del rango de la cámara %3; la exposición de la cámara no ha cambiado</translation>
    </message>
    <message>
        <source>%1：“%2”不是相机的曝光档位（允许范围 %3）</source>
        <translation>%1: «%2» no es un nivel de exposición de la cámara (rango permitido %3)</translation>
    </message>
    <message>
        <source>设置中保存的相机曝光无效。%1。相机的曝光未改变，请在设备设置中重新选择曝光。</source>
        <translation>La exposición de la cámara guardada en la configuración no es válida. %1. La exposición de la cámara no ha cambiado; vuelva a elegir la exposición en la configuración del dispositivo.</translation>
    </message>
    <message>
        <source>%1，相机的曝光未改变</source>
        <translation>%1; la exposición de la cámara no ha cambiado</translation>
    </message>
</context>
<context>
    <name>CameraMirrorCorrection</name>
    <message>
        <source>相机矫正</source>
        <translation>Calibración de cámara</translation>
    </message>
    <message>
        <source>操作提示：</source>
        <translation>Instrucciones:</translation>
    </message>
    <message>
        <source>标定成功，准备好一张纸，在纸上绘制九个圆</source>
        <translation>Calibración correcta. Coloque una hoja de papel para marcar nueve círculos en ella</translation>
    </message>
    <message>
        <source>提示：</source>
        <translation>Aviso:</translation>
    </message>
    <message>
        <source>相机标定成功，接下来进行幅面校正。如果进行过幅面校正，可跳过该步骤</source>
        <translation>Calibración de cámara correcta; a continuación, la corrección de campo. Omítala si el campo ya se corrigió antes</translation>
    </message>
    <message>
        <source>标定成功，再对标定板采集一张图像，进行幅面矫正</source>
        <translation>Calibración correcta. Capture una imagen más de la placa de calibración para la corrección de campo</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>No se encontró ninguna cámara</translation>
    </message>
    <message>
        <source>相机标定成功，根据实际需要选择手动矫正或视觉矫正</source>
        <translation>Calibración de cámara correcta. Elija corrección manual o por visión según necesite</translation>
    </message>
    <message>
        <source>相机矫正失败，请重新矫正</source>
        <translation>Error en la calibración de cámara; vuelva a calibrar</translation>
    </message>
    <message>
        <source>按预览按钮进行采集图像，当前采集进度: %1 / %2</source>
        <translation>Pulse Vista previa para capturar imágenes; capturadas: %1 / %2</translation>
    </message>
    <message>
        <source>正在计算矫正参数，请稍等</source>
        <translation>Calculando los parámetros de calibración, espere</translation>
    </message>
    <message>
        <source>相机矫正参数完成</source>
        <translation>Los parámetros de calibración de cámara están listos</translation>
    </message>
    <message>
        <source>标定文件中未找到reprojection_error字段</source>
        <translation>El archivo de calibración no tiene el campo reprojection_error</translation>
    </message>
    <message>
        <source>读取标定文件异常</source>
        <translation>No se pudo leer el archivo de calibración</translation>
    </message>
    <message>
        <source>当前重投影误差为: %1 像素</source>
        <translation>Error de reproyección: %1 píxeles</translation>
    </message>
    <message>
        <source>未检测到角点</source>
        <translation>No se detectaron esquinas</translation>
    </message>
    <message>
        <source>矫正完成</source>
        <translation>Corrección terminada</translation>
    </message>
    <message>
        <source>幅面矫正成功，准备好一张纸，进行振镜矫正</source>
        <translation>Corrección de campo correcta. Coloque una hoja de papel para la corrección del galvo</translation>
    </message>
    <message>
        <source>矫正失败，注意光线影响，可重新执行</source>
        <translation>Error de corrección; compruebe la iluminación e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>注：</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>矫正失败</source>
        <translation>Error de corrección</translation>
    </message>
    <message>
        <source>矫正完成,注意图像是否正常，可以关闭此页面</source>
        <translation>Corrección terminada. Compruebe que la imagen se ve bien; puede cerrar esta página</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>相机校正</source>
        <translation>Calibración de cámara</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Luz roja</translation>
    </message>
    <message>
        <source>幅面校正</source>
        <translation>Corrección de campo</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>使能补光灯</source>
        <translation>Habilitar luz auxiliar</translation>
    </message>
    <message>
        <source>开启补光灯</source>
        <translation>Encender luz auxiliar</translation>
    </message>
    <message>
        <source>曝光</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Luz auxiliar</translation>
    </message>
    <message>
        <source>加工功率</source>
        <translation>Potencia del láser</translation>
    </message>
    <message>
        <source>  %</source>
        <translation>  %</translation>
    </message>
    <message>
        <source>加工速度</source>
        <translation>Velocidad de marcado</translation>
    </message>
    <message>
        <source>（mm/s）</source>
        <translation>(mm/s)</translation>
    </message>
    <message>
        <source>重新矫正相机</source>
        <translation>Recalibrar cámara</translation>
    </message>
    <message>
        <source>手动矫正</source>
        <translation>Corrección manual</translation>
    </message>
    <message>
        <source>视觉矫正</source>
        <translation>Corrección por visión</translation>
    </message>
    <message>
        <source>上一张</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>范围</source>
        <translation>Rango</translation>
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
        <translation>Enviar nueve círculos</translation>
    </message>
    <message>
        <source>抓取图像</source>
        <translation>Capturar imagen</translation>
    </message>
    <message>
        <source>自动矫正</source>
        <translation>Corrección automática</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>进行振镜校正</source>
        <translation>Corregir el galvo</translation>
    </message>
    <message>
        <source>相机尚未标定；准备好一张纸，在纸上绘制九个圆</source>
        <translation>La cámara aún no está calibrada; prepare una hoja de papel y marque nueve círculos en ella</translation>
    </message>
    <message>
        <source>未识别到相机设备，振镜校正只能使用手动测量的点</source>
        <translation>No se detecta ninguna cámara: la corrección del galvanómetro solo puede usar puntos medidos a mano</translation>
    </message>
    <message>
        <source>相机尚未标定；接下来进行幅面校正。如果进行过幅面校正，可跳过该步骤</source>
        <translation>La cámara aún no está calibrada; a continuación se corrige el campo. Si el campo ya se corrigió, se puede omitir este paso</translation>
    </message>
    <message>
        <source>相机尚未标定；对标定板采集一张图像，进行幅面矫正</source>
        <translation>La cámara aún no está calibrada; tome una imagen de la placa de calibración para corregir el campo</translation>
    </message>
</context>
<context>
    <name>CaptureGuide</name>
    <message>
        <source>第%1张</source>
        <translation>Imagen %1</translation>
    </message>
</context>
<context>
    <name>CorrectionFieldRules</name>
    <message>
        <source>点%1的%2坐标</source>
        <translation>Coordenada %2 del punto %1</translation>
    </message>
    <message>
        <source>系数 b_%1 第%2行</source>
        <translation>Coeficiente b_%1, fila %2</translation>
    </message>
    <message>
        <source>圆标记尺寸</source>
        <translation>Tamaño de la marca circular</translation>
    </message>
    <message>
        <source>%1：“%2”必须是奇数（允许范围 %3 内的奇数）</source>
        <translation>%1: «%2» debe ser impar (un número impar de %3)</translation>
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
    <name>GeneralTitleWidget</name>
    <message>
        <source>最小化</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Restaurar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>单次识别最大匹配个数阈值，规则：
- 单张图片触发一次识别流程时，系统最多识别并输出该数量的目标
- 当识别到的目标数量达到该阈值后，立即停止识别剩余目标（即使图片中还有未识别的目标）
- 参数范围：1~∞</source>
        <translation>Máximo de coincidencias por reconocimiento:
- un reconocimiento de una imagen encuentra y notifica como máximo este número de objetivos
- al alcanzarlo, el reconocimiento se detiene (aunque la imagen contenga más)
- rango: 1~∞</translation>
    </message>
    <message>
        <source>最低匹配分数，规则：
- 识别分数 ≥ 此值 → 判定为有效识别（保留结果）
- 识别分数 ＜ 此值 → 判定为无效识别（过滤/无法识别）
- 参数范围：0~99</source>
        <translation>Puntuación mínima de coincidencia:
- puntuación ≥ este valor → coincidencia válida (se conserva)
- puntuación &lt; este valor → no es coincidencia (se descarta)
- rango: 0~99</translation>
    </message>
    <message>
        <source>匹配结果重叠比率阈值（IOU阈值），规则：
- 重叠面积占单个匹配框面积的比例，过滤模板匹配中的重复/重叠匹配结果，避免同一目标被多次识别
- 参数范围：（0% ~ 100%），推荐取值（1%~20%）</source>
        <translation>Proporción de solapamiento de coincidencias (umbral IOU):
- el área solapada como parte del recuadro de una coincidencia; se descartan las coincidencias repetidas o solapadas para que ningún objetivo se encuentre dos veces
- rango: 0% ~ 100%, recomendado 1%~20%</translation>
    </message>
    <message>
        <source>模板匹配缺陷容忍差异比率，规则：
- 待检测区域与模板的像素差异面积占比 ≤ 此值 → 即使样品有缺角等小缺陷，仍判定为合格
- 差异面积占比 ＞ 此值 → 判定为缺陷（不合格），无法通过模板识别筛选
- 参数范围：（0% ~ 100%），推荐取值（1%~10%）</source>
        <translation>Diferencia tolerada respecto a la plantilla:
- área diferente ≤ esta proporción → la pieza pasa aunque tenga un defecto pequeño, como una esquina rota
- área diferente &gt; esta proporción → la pieza es defectuosa y no coincide
- rango: 0% ~ 100%, recomendado 1%~10%</translation>
    </message>
    <message>
        <source>视觉定位</source>
        <translation>Posicionamiento por visión</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>幅面矫正参数无效，请先进行幅面矫正！</source>
        <translation>Los parámetros de corrección de campo no son válidos; ¡corrija primero el campo!</translation>
    </message>
    <message>
        <source>相机打开失败，请检查相机连接或电源</source>
        <translation>No se pudo abrir la cámara; compruebe su cable y alimentación</translation>
    </message>
    <message>
        <source>还未训练模版</source>
        <translation>Aún no se ha entrenado ninguna plantilla</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>No se encontró ninguna cámara</translation>
    </message>
    <message>
        <source>正在打开相机，请稍等</source>
        <translation>Abriendo la cámara, espere</translation>
    </message>
    <message>
        <source>坐标:</source>
        <translation>Posición:</translation>
    </message>
    <message>
        <source>灰度值:</source>
        <translation>Valor de gris:</translation>
    </message>
    <message>
        <source>Source Image Size</source>
        <translation>Tamaño de imagen original</translation>
    </message>
    <message>
        <source>坐标：-1,-1</source>
        <translation>Posición: -1,-1</translation>
    </message>
    <message>
        <source>灰度值：-</source>
        <translation>Valor de gris: -</translation>
    </message>
    <message>
        <source>坐标：%1,%2</source>
        <translation>Posición: %1,%2</translation>
    </message>
    <message>
        <source>灰度值：%1</source>
        <translation>Valor de gris: %1</translation>
    </message>
    <message>
        <source>请选择一个通道</source>
        <translation>Elija un canal</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>还未截取模版图像!</source>
        <translation>¡Aún no se ha recortado ninguna imagen de plantilla!</translation>
    </message>
    <message>
        <source>请先点击自动生成掩码</source>
        <translation>Pulse primero Máscara automática</translation>
    </message>
    <message>
        <source>Source Image Size：%1 x %2</source>
        <translation>Tamaño de imagen original: %1 x %2</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>相机</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>标定</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>匹配分数：</source>
        <translation>Puntuación:</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>自动掩码</source>
        <translation>Máscara automática</translation>
    </message>
    <message>
        <source>差异比率:</source>
        <translation>Proporción de diferencia:</translation>
    </message>
    <message>
        <source>重叠比率：</source>
        <translation>Proporción de solapamiento:</translation>
    </message>
    <message>
        <source>手动修正掩码</source>
        <translation>Editar máscara a mano</translation>
    </message>
    <message>
        <source>匹配个数：</source>
        <translation>Coincidencias:</translation>
    </message>
    <message>
        <source>匹配方法</source>
        <translation>Método de coincidencia</translation>
    </message>
    <message>
        <source>NCC模版匹配</source>
        <translation>Coincidencia de plantilla NCC</translation>
    </message>
    <message>
        <source>边缘特征模版匹配</source>
        <translation>Coincidencia de plantilla por rasgos de borde</translation>
    </message>
    <message>
        <source>灰度图</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>保存模版</source>
        <translation>Guardar plantilla</translation>
    </message>
    <message>
        <source>取图</source>
        <translation>Capturar imagen</translation>
    </message>
    <message>
        <source>读取模版</source>
        <translation>Cargar plantilla</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>训练模版</source>
        <translation>Entrenar plantilla</translation>
    </message>
    <message>
        <source>截取模版</source>
        <translation>Recortar plantilla</translation>
    </message>
    <message>
        <source>保存源图像和模版图像</source>
        <translation>Guardar imágenes de origen y de plantilla</translation>
    </message>
    <message>
        <source>测试边缘模版匹配算法</source>
        <translation>Probar coincidencia de plantilla por bordes</translation>
    </message>
    <message>
        <source>查看最佳边缘点集</source>
        <translation>Mostrar los mejores puntos de borde</translation>
    </message>
    <message>
        <source>金字塔模板匹配</source>
        <translation>Coincidencia de plantilla piramidal</translation>
    </message>
    <message>
        <source>ORB 特征点匹配</source>
        <translation>Coincidencia de puntos ORB</translation>
    </message>
    <message>
        <source>特征点模式融合匹配</source>
        <translation>Coincidencia combinada de rasgos</translation>
    </message>
    <message>
        <source>轮廓检测</source>
        <translation>Detección de contornos</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>清空日志</source>
        <translation>Vaciar registro</translation>
    </message>
    <message>
        <source>截取类型</source>
        <translation>Forma de recorte</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>未检测到有效样品</source>
        <translation>No se detectó ninguna pieza válida</translation>
    </message>
    <message>
        <source>还未添加源图像</source>
        <translation>Aún no hay imagen de origen</translation>
    </message>
    <message>
        <source>图像转换失败</source>
        <translation>Error en la conversión de imagen</translation>
    </message>
    <message>
        <source>未识别到内容</source>
        <translation>No se reconoció nada</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Error de reconocimiento</translation>
    </message>
    <message>
        <source>源图像不存在：%1</source>
        <translation>No se encontró la imagen de origen: %1</translation>
    </message>
    <message>
        <source>模板图像不存在：%1</source>
        <translation>No se encontró la imagen de plantilla: %1</translation>
    </message>
    <message>
        <source>NCC匹配器未初始化</source>
        <translation>El comparador NCC no está preparado</translation>
    </message>
    <message>
        <source>源图像加载失败</source>
        <translation>No se pudo cargar la imagen de origen</translation>
    </message>
    <message>
        <source>模板图像加载失败</source>
        <translation>No se pudo cargar la imagen de plantilla</translation>
    </message>
    <message>
        <source>训练模版失败</source>
        <translation>Error al entrenar la plantilla</translation>
    </message>
    <message>
        <source>NCC模版匹配结果:</source>
        <translation>Resultado de coincidencia de plantilla NCC:</translation>
    </message>
    <message>
        <source>NCC未识别到内容</source>
        <translation>NCC no reconoció nada</translation>
    </message>
    <message>
        <source>边缘模版匹配结果:</source>
        <translation>Resultado de coincidencia de plantilla por bordes:</translation>
    </message>
    <message>
        <source>边缘匹配未识别到内容</source>
        <translation>La coincidencia por bordes no reconoció nada</translation>
    </message>
    <message>
        <source>创建保存目录失败，请检查桌面权限</source>
        <translation>No se pudo crear la carpeta de destino; compruebe los permisos del escritorio</translation>
    </message>
    <message>
        <source>源图像为空，请先取图或加载图像</source>
        <translation>No hay imagen de origen; capture o cargue primero una imagen</translation>
    </message>
    <message>
        <source>模板图像为空，请先截取ROI模板</source>
        <translation>No hay imagen de plantilla; recorte primero una plantilla ROI</translation>
    </message>
    <message>
        <source>保存成功！
文件已保存到：%1</source>
        <translation>¡Guardado!
El archivo está en: %1</translation>
    </message>
    <message>
        <source>源图像保存失败
</source>
        <translation>No se pudo guardar la imagen de origen
</translation>
    </message>
    <message>
        <source>模板图像保存失败
</source>
        <translation>No se pudo guardar la imagen de plantilla
</translation>
    </message>
    <message>
        <source>还未截取模版图像</source>
        <translation>Aún no se ha recortado ninguna imagen de plantilla</translation>
    </message>
    <message>
        <source>训练模版成功</source>
        <translation>Plantilla entrenada</translation>
    </message>
    <message>
        <source>模板图像转换失败</source>
        <translation>Error en la conversión de la imagen de plantilla</translation>
    </message>
    <message>
        <source>边缘模板训练成功</source>
        <translation>Plantilla de bordes entrenada</translation>
    </message>
    <message>
        <source>尚未成功训练模版，无法保存！
请先截取ROI并点击【训练模版】。</source>
        <translation>No se ha entrenado ninguna plantilla; ¡nada que guardar!
Recorte primero una ROI y pulse [Entrenar plantilla].</translation>
    </message>
    <message>
        <source>从训练快照裁剪模版失败，请重新训练。</source>
        <translation>No se pudo recortar la plantilla de la imagen de entrenamiento; vuelva a entrenar.</translation>
    </message>
    <message>
        <source>保存模板文件</source>
        <translation>Guardar archivo de plantilla</translation>
    </message>
    <message>
        <source>模板文件 (*.zpr)</source>
        <translation>Archivos de plantilla (*.zpr)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法打开文件进行写入!</source>
        <translation>¡No se puede abrir el archivo para escribir!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>模板保存成功（含训练时原图+ROI）</source>
        <translation>Plantilla guardada (con la imagen de entrenamiento y la ROI)</translation>
    </message>
    <message>
        <source>选择模板文件</source>
        <translation>Elegir archivo de plantilla</translation>
    </message>
    <message>
        <source>无法打开模版文件!</source>
        <translation>¡No se puede abrir el archivo de plantilla!</translation>
    </message>
    <message>
        <source>该模板未保存原图，无法精确还原ROI位置，请重新取图并框选ROI。</source>
        <translation>Esta plantilla no guarda la imagen original, así que la ROI no se puede colocar con exactitud; capture una imagen y vuelva a trazar la ROI.</translation>
    </message>
    <message>
        <source>模板加载成功，请检查ROI和预览图，确认无误后点击【训练模板】。</source>
        <translation>Plantilla cargada. Compruebe la ROI y la vista previa y pulse [Entrenar plantilla].</translation>
    </message>
    <message>
        <source>位置%1: (%2, %3), 角度: %4°, 分数: %5</source>
        <translation>Posición %1: (%2, %3), ángulo: %4°, puntuación: %5</translation>
    </message>
    <message>
        <source>文件：%1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>原因：%1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>文件大于 %1 MB，不是模板文件。</source>
        <translation>El archivo ocupa más de %1 MB y no es un archivo de plantilla.</translation>
    </message>
    <message>
        <source>文件为空。</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>文件中没有模板参数，不是模板文件。</source>
        <translation>El archivo no contiene parámetros de plantilla y no es un archivo de plantilla.</translation>
    </message>
    <message>
        <source>%1 的值“%2”不是有效的数字。</source>
        <translation>El valor &quot;%2&quot; de %1 no es un número válido.</translation>
    </message>
    <message>
        <source>%1 的值 %2 超出允许的范围。</source>
        <translation>El valor %2 de %1 está fuera del rango permitido.</translation>
    </message>
    <message>
        <source>%1 的图像数据已损坏。</source>
        <translation>Los datos de imagen de %1 están dañados.</translation>
    </message>
    <message>
        <source>%1 的图像数据不完整：应有 %2 字节，实有 %3 字节。</source>
        <translation>Los datos de imagen de %1 están incompletos: se esperaban %2 bytes y hay %3 bytes.</translation>
    </message>
    <message>
        <source>%1 的图像声称有 %2×%3 像素，超出了允许的大小或文件所含的数据。</source>
        <translation>La imagen de %1 declara %2×%3 píxeles, más de lo permitido o de lo que contiene el archivo.</translation>
    </message>
    <message>
        <source>图像编码失败，模板文件未保存！</source>
        <translation>No se pudo codificar la imagen; ¡el archivo de plantilla no se guardó!</translation>
    </message>
</context>
<context>
    <name>MaskEditorDialog</name>
    <message>
        <source>手动修正掩码（左键拖拽添加（白色）- 右键拖拽擦除（黑色））</source>
        <translation>Editar máscara (arrastre con el botón izquierdo para añadir (blanco), con el derecho para borrar (negro))</translation>
    </message>
    <message>
        <source>左键拖拽添加（白色）
右键拖拽擦除（黑色）</source>
        <translation>Arrastre con el botón izquierdo para añadir (blanco)
Arrastre con el botón derecho para borrar (negro)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>MatchFieldRules</name>
    <message>
        <source>匹配个数</source>
        <translation>Número de coincidencias</translation>
    </message>
    <message>
        <source>匹配分数</source>
        <translation>Puntuación de coincidencia</translation>
    </message>
    <message>
        <source>重叠比率</source>
        <translation>Relación de solapamiento</translation>
    </message>
    <message>
        <source>差异比率</source>
        <translation>Relación de diferencia</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MirrorParamWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>标刻测试图形3*3</source>
        <translation>Marcar patrón de prueba 3×3</translation>
    </message>
    <message>
        <source>设置振镜参数</source>
        <translation>Definir parámetros del galvo</translation>
    </message>
    <message>
        <source>XY交换</source>
        <translation>Intercambiar XY</translation>
    </message>
    <message>
        <source>X反向</source>
        <translation>Invertir X</translation>
    </message>
    <message>
        <source>Y反向</source>
        <translation>Invertir Y</translation>
    </message>
    <message>
        <source>标刻图形大小</source>
        <translation>Tamaño del patrón</translation>
    </message>
    <message>
        <source>标刻测试图形</source>
        <translation>Marcar patrón de prueba</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>MyLabel</name>
    <message>
        <source>坐标：</source>
        <translation>Posición:</translation>
    </message>
    <message>
        <source>灰度值：%1</source>
        <translation>Valor de gris: %1</translation>
    </message>
</context>
<context>
    <name>NinePointsCorrection</name>
    <message>
        <source>还未加载标定图像</source>
        <translation>Aún no se ha cargado ninguna imagen de calibración</translation>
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
    <name>USBCameraWidget</name>
    <message>
        <source>USB相机</source>
        <translation>Cámara USB</translation>
    </message>
    <message>
        <source>当前状态：</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>操作提示：</source>
        <translation>Instrucciones:</translation>
    </message>
    <message>
        <source>开启相机</source>
        <translation>Iniciar cámara</translation>
    </message>
    <message>
        <source>停止相机</source>
        <translation>Detener cámara</translation>
    </message>
    <message>
        <source>采集一帧图像</source>
        <translation>Capturar un fotograma</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>曝光</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>Fotogramas/s</translation>
    </message>
    <message>
        <source>翻转角度</source>
        <translation>Ángulo de giro</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>相机运行中</source>
        <translation>Cámara en funcionamiento</translation>
    </message>
    <message>
        <source>可以截图，可以停止</source>
        <translation>Se pueden capturar imágenes; la cámara se puede detener</translation>
    </message>
    <message>
        <source>相机断开</source>
        <translation>Cámara desconectada</translation>
    </message>
    <message>
        <source>点击相机启动可使相机</source>
        <translation>Pulse Iniciar cámara para usar la cámara</translation>
    </message>
    <message>
        <source>无相机</source>
        <translation>Sin cámara</translation>
    </message>
    <message>
        <source>相机未打开，或不提供此项设置</source>
        <translation>La cámara no está abierta o no ofrece este ajuste</translation>
    </message>
</context>
<context>
    <name>VisCorAdvanceParamWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>高斯模糊：</source>
        <translation>Desenfoque gaussiano:</translation>
    </message>
    <message>
        <source>自适应阈值：</source>
        <translation>Umbral adaptativo:</translation>
    </message>
    <message>
        <source>开运算：</source>
        <translation>Apertura:</translation>
    </message>
    <message>
        <source>闭运算：</source>
        <translation>Cierre:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>高级参数设置</source>
        <translation>Parámetros avanzados</translation>
    </message>
    <message>
        <source>自适应阈值</source>
        <translation>Umbral adaptativo</translation>
    </message>
    <message>
        <source>高斯模糊</source>
        <translation>Desenfoque gaussiano</translation>
    </message>
    <message>
        <source>开运算</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>闭运算</source>
        <translation>Cierre</translation>
    </message>
</context>
<context>
    <name>VisualCorrection</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>校正范围：</source>
        <translation>Rango de corrección:</translation>
    </message>
    <message>
        <source>点数：</source>
        <translation>Puntos:</translation>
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
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>设置振镜参数</source>
        <translation>Definir parámetros del galvo</translation>
    </message>
    <message>
        <source>标刻校正后的矩形</source>
        <translation>Marcar rectángulo corregido</translation>
    </message>
    <message>
        <source>工作区校正</source>
        <translation>Corrección del área de trabajo</translation>
    </message>
    <message>
        <source>刷新图像</source>
        <translation>Actualizar imagen</translation>
    </message>
    <message>
        <source>多点矫正</source>
        <translation>Corrección multipunto</translation>
    </message>
    <message>
        <source>校正方式</source>
        <translation>Método de corrección</translation>
    </message>
    <message>
        <source>图像旋转</source>
        <translation>Rotar imagen</translation>
    </message>
    <message>
        <source>手动点击</source>
        <translation>Clic manual</translation>
    </message>
    <message>
        <source>手动测量</source>
        <translation>Medir a mano</translation>
    </message>
    <message>
        <source>视觉识别</source>
        <translation>Detección visual</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Reconocimiento automático</translation>
    </message>
    <message>
        <source>圆标记尺寸</source>
        <translation>Tamaño de la marca circular</translation>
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
        <translation>Marcar patrón de prueba (círculos)</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>标刻校正后的圆</source>
        <translation>Marcar círculos corregidos</translation>
    </message>
    <message>
        <source>视觉测量</source>
        <translation>Medición por visión</translation>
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
        <translation>Marcar rectángulo de prueba</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>保存一张图像</source>
        <translation>Guardar una imagen</translation>
    </message>
    <message>
        <source>切换到手动设置</source>
        <translation>Pasar a ajuste manual</translation>
    </message>
    <message>
        <source>旋转图像</source>
        <translation>Rotar imagen</translation>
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
        <translation>Definir parámetros</translation>
    </message>
    <message>
        <source>切换回正常模式</source>
        <translation>Volver al modo normal</translation>
    </message>
    <message>
        <source>显示当前设置的参数</source>
        <translation>Mostrar parámetros actuales</translation>
    </message>
    <message>
        <source>导入九点数据</source>
        <translation>Importar datos de nueve puntos</translation>
    </message>
    <message>
        <source>打开指定参数文件</source>
        <translation>Abrir archivo de parámetros</translation>
    </message>
    <message>
        <source>导入多点数据</source>
        <translation>Importar datos multipunto</translation>
    </message>
    <message>
        <source>保存参数到文件</source>
        <translation>Guardar parámetros en archivo</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>视觉矫正</source>
        <translation>Corrección por visión</translation>
    </message>
    <message>
        <source>还未进行初次校正</source>
        <translation>Aún no se ha hecho la primera corrección</translation>
    </message>
    <message>
        <source>还未进行二次校正</source>
        <translation>Aún no se ha hecho la segunda corrección</translation>
    </message>
    <message>
        <source>场镜大小格式有误</source>
        <translation>El tamaño de la lente de campo no es válido</translation>
    </message>
    <message>
        <source>保存校正参数</source>
        <translation>Guardar parámetros de corrección</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>参数保存成功！
文件: </source>
        <translation>¡Parámetros guardados!
Archivo: </translation>
    </message>
    <message>
        <source>参数保存失败！</source>
        <translation>¡No se pudieron guardar los parámetros!</translation>
    </message>
    <message>
        <source>选择校正参数文件</source>
        <translation>Elegir archivo de parámetros de corrección</translation>
    </message>
    <message>
        <source>参数加载失败！</source>
        <translation>¡No se pudieron cargar los parámetros!</translation>
    </message>
    <message>
        <source>参数加载并发送成功！
文件: </source>
        <translation>¡Parámetros cargados y enviados!
Archivo: </translation>
    </message>
    <message>
        <source>幅面矫正参数无效，请先进行幅面矫正！</source>
        <translation>Los parámetros de corrección de campo no son válidos; ¡corrija primero el campo!</translation>
    </message>
    <message>
        <source>手动测量不足九个点</source>
        <translation>Se midieron menos de nueve puntos</translation>
    </message>
    <message>
        <source>手动点击不足九个点</source>
        <translation>Se hizo clic en menos de nueve puntos</translation>
    </message>
    <message>
        <source>识别不足九个点</source>
        <translation>Se reconocieron menos de nueve puntos</translation>
    </message>
    <message>
        <source>识别不足%1个圆</source>
        <translation>Se reconocieron menos de %1 círculos</translation>
    </message>
    <message>
        <source>9点视觉测量成功</source>
        <translation>Medición por visión de nueve puntos correcta</translation>
    </message>
    <message>
        <source>%1点视觉测量成功</source>
        <translation>Medición por visión de %1 puntos correcta</translation>
    </message>
    <message>
        <source>九点校验成功</source>
        <translation>Verificación de nueve puntos correcta</translation>
    </message>
    <message>
        <source>点数请先选择为3x3</source>
        <translation>Ajuste primero los puntos a 3x3</translation>
    </message>
    <message>
        <source>还未进行九点校正</source>
        <translation>Aún no se ha hecho la corrección de nueve puntos</translation>
    </message>
    <message>
        <source>二次九点校验成功</source>
        <translation>Segunda verificación de nueve puntos correcta</translation>
    </message>
    <message>
        <source>标记点不足%1个点</source>
        <translation>Menos de %1 puntos marcados</translation>
    </message>
    <message>
        <source>多点校验成功</source>
        <translation>Verificación multipunto correcta</translation>
    </message>
    <message>
        <source>多次校正参数无效</source>
        <translation>Los parámetros de corrección repetida no son válidos</translation>
    </message>
    <message>
        <source>选择九点坐标文件</source>
        <translation>Elegir archivo de coordenadas de nueve puntos</translation>
    </message>
    <message>
        <source>导入九点数据文件成功</source>
        <translation>Datos de nueve puntos importados</translation>
    </message>
    <message>
        <source>选择多点坐标文件</source>
        <translation>Elegir archivo de coordenadas multipunto</translation>
    </message>
    <message>
        <source>文本文件 (*.txt);;所有文件 (*.*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>导入多点数据文件成功</source>
        <translation>Datos multipunto importados</translation>
    </message>
    <message>
        <source>还未进行多次校正</source>
        <translation>Aún no se ha hecho la corrección repetida</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>No se encontró ninguna cámara</translation>
    </message>
    <message>
        <source>正在打开相机，请稍等</source>
        <translation>Abriendo la cámara, espere</translation>
    </message>
    <message>
        <source>工作区域校正成功</source>
        <translation>Corrección del área de trabajo correcta</translation>
    </message>
    <message>
        <source>工作区域校正失败，请重新矫正</source>
        <translation>Error en la corrección del área de trabajo; vuelva a corregir</translation>
    </message>
    <message>
        <source>请先选择两个点</source>
        <translation>Elija primero dos puntos</translation>
    </message>
    <message>
        <source>没有可旋转的图像</source>
        <translation>No hay ninguna imagen que rotar</translation>
    </message>
    <message>
        <source>选择旋转方式</source>
        <translation>Elegir rotación</translation>
    </message>
    <message>
        <source>请选择旋转方式：</source>
        <translation>Cómo girar la imagen:</translation>
    </message>
    <message>
        <source>使两点连线水平</source>
        <translation>Poner horizontal la línea entre ambos puntos</translation>
    </message>
    <message>
        <source>使两点连线垂直</source>
        <translation>Poner vertical la línea entre ambos puntos</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>当前没有图像可保存</source>
        <translation>No hay ninguna imagen que guardar</translation>
    </message>
    <message>
        <source>无法创建文件夹: </source>
        <translation>No se puede crear la carpeta: </translation>
    </message>
    <message>
        <source>原图保存失败; </source>
        <translation>No se pudo guardar la imagen original; </translation>
    </message>
    <message>
        <source>无法获取视频处理线程; </source>
        <translation>El hilo de vídeo no está disponible; </translation>
    </message>
    <message>
        <source>校正后图像为空; </source>
        <translation>La imagen corregida está vacía; </translation>
    </message>
    <message>
        <source>校正图保存失败; </source>
        <translation>No se pudo guardar la imagen corregida; </translation>
    </message>
    <message>
        <source>图像保存成功！
路径: %1</source>
        <translation>¡Imagen guardada!
Ruta: %1</translation>
    </message>
    <message>
        <source>保存过程出错: </source>
        <translation>Error al guardar: </translation>
    </message>
    <message>
        <source>无法打开文件：%1</source>
        <translation>No se puede abrir el archivo: %1</translation>
    </message>
    <message>
        <source>文件过大，不是校正参数文件。</source>
        <translation>El archivo es demasiado grande para ser un archivo de parámetros de corrección.</translation>
    </message>
    <message>
        <source>第%1行无法读取：%2</source>
        <translation>La línea %1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>初次校正参数应各有9个，文件中为 %1。</source>
        <translation>La primera corrección necesita 9 valores por eje; el archivo contiene %1.</translation>
    </message>
    <message>
        <source>二次校正参数应各有9个或都没有，文件中为 %1。</source>
        <translation>La segunda corrección necesita 9 valores por eje o ninguno; el archivo contiene %1.</translation>
    </message>
    <message>
        <source>正向模型参数应各有9个，文件中为 %1。</source>
        <translation>El modelo directo necesita 9 valores por eje; el archivo contiene %1.</translation>
    </message>
    <message>
        <source>文件: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>九点校正失败：点%1的逆向求解未收敛（偏差约 %2 mm），未发送任何参数。
请检查测量点的顺序和方向是否与理论点一致。</source>
        <translation>La corrección de nueve puntos ha fallado: la solución inversa del punto %1 no convergió (desviación de unos %2 mm); no se envió ningún parámetro.
Compruebe que los puntos medidos tienen el mismo orden y la misma dirección que los puntos teóricos.</translation>
    </message>
    <message>
        <source>多点校正的结果建立在当前生效的校正之上，测量点应来自用当前校正打出的标记。
确定发送新的校正参数吗？</source>
        <translation>La corrección multipunto parte de la corrección actualmente en vigor: los puntos medidos deben proceder de marcas hechas con esa corrección.
¿Enviar los nuevos parámetros de corrección?</translation>
    </message>
    <message>
        <source>这组测量点与得出当前校正的测量点相同：再用它校正，会把同样的偏差再补偿一次。</source>
        <translation>Estos puntos medidos son los mismos de los que salió la corrección actual: corregir otra vez con ellos compensa el mismo error una segunda vez.</translation>
    </message>
    <message>
        <source>文件过大，不是坐标文件。</source>
        <translation>El archivo es demasiado grande para ser un archivo de puntos.</translation>
    </message>
    <message>
        <source>导入失败！%1</source>
        <translation>¡Error de importación! %1</translation>
    </message>
    <message>
        <source>文件为空。</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>第%1行无法读作坐标：%2</source>
        <translation>La línea %1 no se puede leer como un punto: %2</translation>
    </message>
    <message>
        <source>第%1行的序号超出范围（1-9）：%2</source>
        <translation>La línea %1 tiene un índice fuera del rango 1-9: %2</translation>
    </message>
    <message>
        <source>第%1行的序号%2重复。</source>
        <translation>La línea %1 repite el índice %2.</translation>
    </message>
    <message>
        <source>文件中有效点数为 %1，需要正好9个点。</source>
        <translation>El archivo contiene %1 puntos válidos; se necesitan exactamente 9.</translation>
    </message>
    <message>
        <source>文件中有效点数为 %1，需要 25、49 或 81 个点。</source>
        <translation>El archivo contiene %1 puntos válidos; se necesitan 25, 49 u 81.</translation>
    </message>
    <message>
        <source>校正范围</source>
        <translation>Rango de corrección</translation>
    </message>
    <message>
        <source>校正参数超出范围，未发送任何参数。</source>
        <translation>Un parámetro de corrección está fuera de rango; no se envió ningún parámetro.</translation>
    </message>
    <message>
        <source>参数文件中的校正参数超出范围，未发送任何参数。</source>
        <translation>Un parámetro de corrección del archivo de parámetros está fuera de rango; no se envió ningún parámetro.</translation>
    </message>
</context>
<context>
    <name>WizardFieldRules</name>
    <message>
        <source>曝光</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>加工功率</source>
        <translation>Potencia de marcado</translation>
    </message>
    <message>
        <source>加工速度</source>
        <translation>Velocidad de marcado</translation>
    </message>
</context>
</TS>
