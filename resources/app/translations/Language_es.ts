<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>AdvParamFile</name>
    <message>
        <source>喷码速度(mm/s)</source>
        <translation>Velocidad de marcado (mm/s)</translation>
    </message>
    <message>
        <source>跳转速度(mm/s)</source>
        <translation>Velocidad de salto (mm/s)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potencia (%)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frecuencia (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Ancho de pulso (ns)</translation>
    </message>
    <message>
        <source>跳转延时(μs)</source>
        <translation>Retardo de salto (μs)</translation>
    </message>
    <message>
        <source>打点延时(μs)</source>
        <translation>Retardo de punto (μs)</translation>
    </message>
    <message>
        <source>喷码延时(μs)</source>
        <translation>Retardo de marcado (μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>Retardo de esquina (μs)</translation>
    </message>
    <message>
        <source>开光延时(μs)</source>
        <translation>Retardo de encendido (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Retardo de apagado (μs)</translation>
    </message>
    <message>
        <source>当前笔号</source>
        <translation>Pluma actual</translation>
    </message>
    <message>
        <source>没有保存的默认值：%1</source>
        <translation>No hay valores predeterminados guardados: %1</translation>
    </message>
</context>
<context>
    <name>AdvancedMarkParWidget</name>
    <message>
        <source>确认</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>修改默认标刻参数</source>
        <translation>Cambiar parámetros de marcado predeterminados</translation>
    </message>
    <message>
        <source>创建配置目录失败：</source>
        <translation>No se puede crear la carpeta de configuración: </translation>
    </message>
    <message>
        <source>已创建配置目录：</source>
        <translation>Carpeta de configuración creada: </translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingWidget</name>
    <message>
        <source>图层</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>恢复默认值</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>修改默认值</source>
        <translation>Cambiar valores predeterminados</translation>
    </message>
    <message>
        <source>当前笔号</source>
        <translation>Pluma actual</translation>
    </message>
    <message>
        <source>高级参数</source>
        <translation>Parámetros avanzados</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>高级参数设置</source>
        <translation>Parámetros avanzados</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>默认值未恢复：</source>
        <translation>Valores predeterminados no restaurados:</translation>
    </message>
</context>
<context>
    <name>AgedMachineWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>老化时间：</source>
        <translation>Tiempo de rodaje:</translation>
    </message>
    <message>
        <source>剩余时间：</source>
        <translation>Tiempo restante:</translation>
    </message>
    <message>
        <source>打标次数：</source>
        <translation>Número de marcados:</translation>
    </message>
</context>
<context>
    <name>AiConversion</name>
    <message>
        <source>转换超时或启动失败</source>
        <translation>La conversión superó el tiempo límite o no se inició</translation>
    </message>
    <message>
        <source>输入文件不存在: %1</source>
        <translation>No se encontró el archivo de entrada: %1</translation>
    </message>
    <message>
        <source>找不到 Ghostscript: %1</source>
        <translation>No se encuentra Ghostscript: %1</translation>
    </message>
    <message>
        <source>找不到 pdf2svg: %1</source>
        <translation>No se encuentra pdf2svg: %1</translation>
    </message>
    <message>
        <source>无法创建临时 PDF 文件</source>
        <translation>No se puede crear el archivo PDF temporal</translation>
    </message>
    <message>
        <source>无法创建临时 SVG 文件</source>
        <translation>No se puede crear el archivo SVG temporal</translation>
    </message>
    <message>
        <source>无法打开源文件: %1 (错误: %2)</source>
        <translation>No se puede abrir el archivo de origen: %1 (error: %2)</translation>
    </message>
    <message>
        <source>无法创建目标文件: %1 (错误: %2)</source>
        <translation>No se puede crear el archivo de destino: %1 (error: %2)</translation>
    </message>
    <message>
        <source>Ghostscript 转换失败: %1</source>
        <translation>Error de conversión de Ghostscript: %1</translation>
    </message>
    <message>
        <source>pdf2svg 转换失败: %1</source>
        <translation>Error de conversión de pdf2svg: %1</translation>
    </message>
    <message>
        <source>生成的 SVG 文件无效或为空</source>
        <translation>El archivo SVG generado no es válido o está vacío</translation>
    </message>
    <message>
        <source>无法打开 SVG 文件: %1</source>
        <translation>No se puede abrir el archivo SVG: %1</translation>
    </message>
    <message>
        <source>SVG 中没有找到路径数据</source>
        <translation>El SVG no contiene datos de trazado</translation>
    </message>
</context>
<context>
    <name>AmplifyWidget</name>
    <message>
        <source>扩幅</source>
        <translation>Ampliación de campo</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Sentido de marcha</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Invertir sentido</translation>
    </message>
    <message>
        <source>导程校正计算</source>
        <translation>Corrección de paso</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>视觉批量打标，每次识别定位打标完成后,传输带要移动的距离</source>
        <translation>Marcado por lotes con visión: distancia que avanza la cinta tras marcar cada pieza reconocida</translation>
    </message>
    <message>
        <source>步进距离(mm)</source>
        <translation>Distancia de paso (mm)</translation>
    </message>
    <message>
        <source>传输带当前向右走</source>
        <translation>La cinta avanza hacia la derecha</translation>
    </message>
    <message>
        <source>传输带当前向左走</source>
        <translation>La cinta avanza hacia la izquierda</translation>
    </message>
    <message>
        <source>1、该参数作用于传输带批量打标防重码功能,不用于改变传输带实际运行方向
2、需判断传输带当前运动走向，设置好导程参数并选择与传输带当前运动方向一致的选项</source>
        <translation>1. Este ajuste sirve a la protección contra códigos duplicados del marcado por lotes en la cinta transportadora; no cambia el sentido de marcha de la cinta
2. Compruebe hacia dónde avanza la cinta, ajuste el paso y elija la opción que coincida con ese sentido</translation>
    </message>
    <message>
        <source>防重码</source>
        <translation>Protección contra duplicados</translation>
    </message>
    <message>
        <source>电机摆向</source>
        <translation>Sentido del motor</translation>
    </message>
    <message>
        <source>不旋转</source>
        <translation>Sin rotación</translation>
    </message>
    <message>
        <source>旋转90°</source>
        <translation>Rotar 90°</translation>
    </message>
</context>
<context>
    <name>AreaMirrorCorrect</name>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>El láser no está conectado; ¡compruébelo e inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>区域矫正</source>
        <translation>Corrección de área</translation>
    </message>
    <message>
        <source>平面场镜</source>
        <translation>Lente de campo plana</translation>
    </message>
    <message>
        <source>内雕场镜</source>
        <translation>Lente de campo de grabado interno</translation>
    </message>
    <message>
        <source> 区域</source>
        <translation> Área</translation>
    </message>
    <message>
        <source> 测试</source>
        <translation> Prueba</translation>
    </message>
    <message>
        <source>场镜1</source>
        <translation>Lente de campo 1</translation>
    </message>
    <message>
        <source>场镜2</source>
        <translation>Lente de campo 2</translation>
    </message>
    <message>
        <source>使用校正文件</source>
        <translation>Usar archivo de corrección</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>视觉矫正</source>
        <translation>Corrección por visión</translation>
    </message>
    <message>
        <source>未使能</source>
        <translation>Deshabilitado</translation>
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
        <source>工作范围</source>
        <translation>Área de trabajo</translation>
    </message>
    <message>
        <source>枕型</source>
        <translation>Cojín</translation>
    </message>
    <message>
        <source>梯形</source>
        <translation>Trapecio</translation>
    </message>
    <message>
        <source>错切</source>
        <translation>Inclinar</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Fibra</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Luz azul</translation>
    </message>
    <message>
        <source>指引光</source>
        <translation>Luz guía</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>振镜工作焦距</source>
        <translation>Distancia de trabajo del galvo</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Ancho de pulso</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>出光时间</source>
        <translation>Tiempo de emisión</translation>
    </message>
    <message>
        <source>光点</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>连续打圆</source>
        <translation>Círculos continuos</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>振镜矫正</source>
        <translation>Corrección del galvo</translation>
    </message>
    <message>
        <source>相机</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>相机矫正</source>
        <translation>Calibración de cámara</translation>
    </message>
    <message>
        <source>导出相机数据</source>
        <translation>Exportar datos de cámara</translation>
    </message>
    <message>
        <source>导入相机数据</source>
        <translation>Importar datos de cámara</translation>
    </message>
    <message>
        <source>全局参数</source>
        <translation>Parámetros globales</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>场镜切换</source>
        <translation>Cambiar lente de campo</translation>
    </message>
    <message>
        <source>确定要切换到 %1 吗？</source>
        <translation>¿Cambiar a %1?</translation>
    </message>
    <message>
        <source>设置成功，切换到场镜1参数</source>
        <translation>Hecho: se usan los parámetros de la lente de campo 1</translation>
    </message>
    <message>
        <source>设置成功，切换到场镜2参数</source>
        <translation>Hecho: se usan los parámetros de la lente de campo 2</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>设备连接已断开，矫正参数保存失败，确认设备已连接再进行矫正!</source>
        <translation>El dispositivo se ha desconectado y la corrección no se guardó; ¡conecte el dispositivo antes de corregir!</translation>
    </message>
    <message>
        <source>红光横向方向校正比例</source>
        <translation>Escala horizontal de la luz roja</translation>
    </message>
    <message>
        <source>红光纵向方向校正比例</source>
        <translation>Escala vertical de la luz roja</translation>
    </message>
    <message>
        <source>蓝光横向方向校正比例</source>
        <translation>Escala horizontal de la luz azul</translation>
    </message>
    <message>
        <source>蓝光纵向方向校正比例</source>
        <translation>Escala vertical de la luz azul</translation>
    </message>
    <message>
        <source>指引光横向方向校正比例</source>
        <translation>Escala horizontal de la luz guía</translation>
    </message>
    <message>
        <source>指引光纵向方向校正比例</source>
        <translation>Escala vertical de la luz guía</translation>
    </message>
    <message>
        <source>红光横向校正比例</source>
        <translation>Escala horizontal de la luz roja</translation>
    </message>
    <message>
        <source>红光纵向校正比例</source>
        <translation>Escala vertical de la luz roja</translation>
    </message>
    <message>
        <source>蓝光横向校正比例</source>
        <translation>Escala horizontal de la luz azul</translation>
    </message>
    <message>
        <source>蓝光纵向校正比例</source>
        <translation>Escala vertical de la luz azul</translation>
    </message>
    <message>
        <source>指引光光横向校正比例</source>
        <translation>Escala horizontal de la luz guía</translation>
    </message>
    <message>
        <source>无法打开场镜文件进行读取!</source>
        <translation>¡No se puede abrir el archivo de la lente de campo para leer!</translation>
    </message>
    <message>
        <source>导入设置</source>
        <translation>Importar configuración</translation>
    </message>
    <message>
        <source>配置文件 (*.ini)</source>
        <translation>Archivos de configuración (*.ini)</translation>
    </message>
    <message>
        <source>场镜矫正参数设置导入失败!</source>
        <translation>¡No se pudo importar la corrección de la lente de campo!</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>校正文件已成功导入!</source>
        <translation>¡Archivo de corrección importado!</translation>
    </message>
    <message>
        <source>导出设置</source>
        <translation>Exportar configuración</translation>
    </message>
    <message>
        <source>校正文件</source>
        <translation>Archivo de corrección</translation>
    </message>
    <message>
        <source>标定文件导出成功</source>
        <translation>Archivo de calibración exportado</translation>
    </message>
    <message>
        <source>无法打开场镜文件进行写入!</source>
        <translation>¡No se puede abrir el archivo de la lente de campo para escribir!</translation>
    </message>
    <message>
        <source>请先连接设备!</source>
        <translation>¡Conecte primero el dispositivo!</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>无法打开文件进行写入!</source>
        <translation>¡No se puede abrir el archivo para escribir!</translation>
    </message>
    <message>
        <source>配置文件 (*.cfg)</source>
        <translation>Archivos de configuración (*.cfg)</translation>
    </message>
    <message>
        <source>配置文件有错误!</source>
        <translation>¡El archivo de configuración tiene errores!</translation>
    </message>
    <message>
        <source>光源类型未设置</source>
        <translation>Tipo de fuente no definido</translation>
    </message>
    <message>
        <source>“%1”中有控制器不接受的值，文件未导入：</source>
        <translation>“%1” contiene valores que el controlador no acepta; el archivo no se ha importado:</translation>
    </message>
    <message>
        <source>还没有视觉校正参数文件</source>
        <translation>todavía no hay archivo de corrección de visión</translation>
    </message>
    <message>
        <source>像素比例无效</source>
        <translation>la escala de píxeles no es válida</translation>
    </message>
    <message>
        <source>透视矩阵无效</source>
        <translation>la matriz de perspectiva no es válida</translation>
    </message>
    <message>
        <source>工作区域无效</source>
        <translation>el área de trabajo no es válida</translation>
    </message>
    <message>
        <source>幅面比例无效</source>
        <translation>las escalas del campo no son válidas</translation>
    </message>
    <message>
        <source>没有可用的相机校正：%1。
请先完成相机矫正，未向设备发送任何参数。</source>
        <translation>No hay ninguna corrección de cámara utilizable: %1.
Complete primero la corrección de la cámara; no se envió ningún parámetro al dispositivo.</translation>
    </message>
    <message>
        <source>文件：%1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>文件中没有可导入的场镜参数，不是校正文件。</source>
        <translation>El archivo no contiene valores de la lente de campo que importar y no es un archivo de corrección.</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>文件过大，不是参数文件。</source>
        <translation>El archivo es demasiado grande para ser un archivo de parámetros.</translation>
    </message>
    <message>
        <source>文件不是参数文件（应为一个 JSON 对象）。</source>
        <translation>El archivo no es un archivo de parámetros (debe ser un objeto JSON).</translation>
    </message>
    <message>
        <source>文件只有 %1 个参数，至少应有 %2 个。</source>
        <translation>El archivo solo tiene %1 parámetros; se necesitan al menos %2.</translation>
    </message>
</context>
<context>
    <name>AxisPage</name>
    <message>
        <source>每转脉冲数</source>
        <translation>Pulsos por vuelta</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Relación de reducción</translation>
    </message>
    <message>
        <source>电机启动速度</source>
        <translation>Velocidad inicial del motor</translation>
    </message>
    <message>
        <source>振镜加速度</source>
        <translation>Aceleración del galvo</translation>
    </message>
    <message>
        <source>电机默认速度</source>
        <translation>Velocidad predeterminada del motor</translation>
    </message>
    <message>
        <source>电机最大速度</source>
        <translation>Velocidad máxima del motor</translation>
    </message>
    <message>
        <source>电机加速度</source>
        <translation>Aceleración del motor</translation>
    </message>
    <message>
        <source>振镜默认速度</source>
        <translation>Velocidad predeterminada del galvo</translation>
    </message>
    <message>
        <source>振镜最大速度</source>
        <translation>Velocidad máxima del galvo</translation>
    </message>
    <message>
        <source>最小坐标</source>
        <translation>Posición mínima</translation>
    </message>
    <message>
        <source>最大坐标</source>
        <translation>Posición máxima</translation>
    </message>
    <message>
        <source>闲置电流</source>
        <translation>Corriente en reposo</translation>
    </message>
    <message>
        <source>运行电流</source>
        <translation>Corriente de marcha</translation>
    </message>
    <message>
        <source>电机运行延时</source>
        <translation>Retardo de marcha del motor</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>启动速度</source>
        <translation>Velocidad inicial</translation>
    </message>
    <message>
        <source>加速度</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <source>自动调节位置速度</source>
        <translation>Velocidad de posicionamiento automático</translation>
    </message>
    <message>
        <source>手动调节位置速度</source>
        <translation>Velocidad de posicionamiento manual</translation>
    </message>
    <message>
        <source>位置偏移</source>
        <translation>Desplazamiento de posición</translation>
    </message>
    <message>
        <source>回零速度</source>
        <translation>Velocidad de origen</translation>
    </message>
    <message>
        <source>回零启动速度</source>
        <translation>Velocidad inicial de origen</translation>
    </message>
    <message>
        <source>回零加速度</source>
        <translation>Aceleración de origen</translation>
    </message>
    <message>
        <source>回零超时</source>
        <translation>Tiempo límite de origen</translation>
    </message>
    <message>
        <source>次原点（零点偏移）</source>
        <translation>Origen secundario (desplazamiento del cero)</translation>
    </message>
    <message>
        <source>移动距离</source>
        <translation>Distancia de movimiento</translation>
    </message>
</context>
<context>
    <name>CalMirrorRotia</name>
    <message>
        <source>理论值</source>
        <translation>Valor nominal</translation>
    </message>
    <message>
        <source>实际值</source>
        <translation>Valor medido</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ColourEntryRules</name>
    <message>
        <source>填充间距</source>
        <translation>Espaciado del relleno</translation>
    </message>
    <message>
        <source>填充角度</source>
        <translation>Ángulo del relleno</translation>
    </message>
    <message>
        <source>填充缩进</source>
        <translation>Sangría del relleno</translation>
    </message>
    <message>
        <source>最大功率%</source>
        <translation>Potencia máxima %</translation>
    </message>
</context>
<context>
    <name>ColourParamList</name>
    <message>
        <source>色号组 %1 的编号无效</source>
        <translation>el grupo de color %1 no tiene un número válido</translation>
    </message>
    <message>
        <source>色号 %1 的参数 %2 不是数字</source>
        <translation>el parámetro %2 del color %1 no es un número</translation>
    </message>
    <message>
        <source>色号 %1 的颜色值无效</source>
        <translation>el valor de color del color %1 no es válido</translation>
    </message>
    <message>
        <source>文件中没有色号</source>
        <translation>el archivo no contiene ningún color</translation>
    </message>
    <message>
        <source>色号 %1</source>
        <translation>Color %1</translation>
    </message>
    <message>
        <source>色号 %1“%2”</source>
        <translation>Color %1 «%2»</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>……共%1个超出范围的值</source>
        <translation>… %1 valores fuera de rango en total</translation>
    </message>
    <message>
        <source>以下色号的参数超出允许范围：</source>
        <translation>Estos colores tienen parámetros fuera del rango permitido:</translation>
    </message>
</context>
<context>
    <name>CommandGate</name>
    <message>
        <source>“%1”不是控制器的命令，未发送</source>
        <translation>«%1» no es un comando del controlador; no se ha enviado nada</translation>
    </message>
    <message>
        <source>%1（%2）：没有数值，未发送</source>
        <translation>%1 (%2): sin valor; no se ha enviado nada</translation>
    </message>
    <message>
        <source>%1（%2）：“%3”不是控制器能读的十进制数（不能有指数、十六进制、多余的前导 0 或逗号），未发送</source>
        <translation>%1 (%2): «%3» no es un número decimal que el controlador pueda leer (sin exponente, hexadecimal, ceros a la izquierda sobrantes ni comas); no se ha enviado nada</translation>
    </message>
    <message>
        <source>%1（%2）：“%3”必须是整数，未发送</source>
        <translation>%1 (%2): «%3» debe ser un número entero; no se ha enviado nada</translation>
    </message>
    <message>
        <source>%1（%2）：“%3”最多只能有 %4 位小数，未发送</source>
        <translation>%1 (%2): «%3» admite como máximo %4 decimales; no se ha enviado nada</translation>
    </message>
    <message>
        <source>%1（%2）：“%3”不在允许范围 %4 内，未发送</source>
        <translation>%1 (%2): «%3» está fuera del rango permitido %4; no se ha enviado nada</translation>
    </message>
    <message>
        <source>测试图形的 G 代码中有未知的字“%1”，未发送</source>
        <translation>El código G del patrón de prueba contiene una palabra desconocida «%1»; no se ha enviado nada</translation>
    </message>
    <message>
        <source>%1（%2）：“%3”应为 %4 个用逗号分隔的数值，未发送</source>
        <translation>%1 (%2): «%3» debería ser %4 valores separados por comas; no se ha enviado nada</translation>
    </message>
    <message>
        <source>%1（%2）：登录数据不是有效的 Base64 文本，未发送</source>
        <translation>%1 (%2): los datos de inicio de sesión no son un texto Base64 válido; no se ha enviado nada</translation>
    </message>
    <message>
        <source>%1（%2）：名称或密码为空、含有控制字符或多于一个“:”，未发送</source>
        <translation>%1 (%2): el nombre o la contraseña está vacío o contiene un carácter de control o más de un «:»; no se ha enviado nada</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>滚轴</source>
        <translation>Rodillo</translation>
    </message>
    <message>
        <source>夹爪</source>
        <translation>Pinza</translation>
    </message>
    <message>
        <source>扩展轴</source>
        <translation>Eje de extensión</translation>
    </message>
    <message>
        <source>Z轴厚度</source>
        <translation>Eje Z: espesor</translation>
    </message>
    <message>
        <source>Z轴移动距离</source>
        <translation>Eje Z: distancia de desplazamiento</translation>
    </message>
    <message>
        <source>开始标刻命令</source>
        <translation>Comando de iniciar marcado</translation>
    </message>
    <message>
        <source>开始预览命令</source>
        <translation>Comando de iniciar vista previa</translation>
    </message>
    <message>
        <source>标刻模式</source>
        <translation>Modo de marcado</translation>
    </message>
    <message>
        <source>旋转轴直径</source>
        <translation>Diámetro del eje rotativo</translation>
    </message>
    <message>
        <source>电机运行命令</source>
        <translation>Comando de marcha del motor</translation>
    </message>
    <message>
        <source>电机轴号</source>
        <translation>Número de eje del motor</translation>
    </message>
    <message>
        <source>电机运行参数</source>
        <translation>Parámetro de marcha del motor</translation>
    </message>
    <message>
        <source>电机运行距离</source>
        <translation>Distancia de marcha del motor</translation>
    </message>
    <message>
        <source>设备登录</source>
        <translation>Inicio de sesión del dispositivo</translation>
    </message>
    <message>
        <source>Wi-Fi 设置</source>
        <translation>Configuración de Wi-Fi</translation>
    </message>
    <message>
        <source>控制器参数 $%1</source>
        <translation>Parámetro del controlador $%1</translation>
    </message>
    <message>
        <source>测试图形的 G 指令</source>
        <translation>Comando G del patrón de prueba</translation>
    </message>
    <message>
        <source>测试图形的 M 指令</source>
        <translation>Comando M del patrón de prueba</translation>
    </message>
    <message>
        <source>测试图形的光源（L）</source>
        <translation>Fuente de luz del patrón de prueba (L)</translation>
    </message>
    <message>
        <source>测试图形的 X 坐标</source>
        <translation>Coordenada X del patrón de prueba</translation>
    </message>
    <message>
        <source>测试图形的 Y 坐标</source>
        <translation>Coordenada Y del patrón de prueba</translation>
    </message>
    <message>
        <source>测试图形的功率（S，0.1%）</source>
        <translation>Potencia del patrón de prueba (S, 0,1 %)</translation>
    </message>
    <message>
        <source>测试图形的速度（F）</source>
        <translation>Velocidad del patrón de prueba (F)</translation>
    </message>
    <message>
        <source>测试图形的频率（Q）</source>
        <translation>Frecuencia del patrón de prueba (Q)</translation>
    </message>
    <message>
        <source>测试图形的出光时间（P）</source>
        <translation>Tiempo de emisión del patrón de prueba (P)</translation>
    </message>
    <message>
        <source>测试图形的脉宽（P）</source>
        <translation>Ancho de pulso del patrón de prueba (P)</translation>
    </message>
    <message>
        <source>Z轴次原点</source>
        <translation>Eje Z: origen secundario</translation>
    </message>
    <message>
        <source>Z轴位置</source>
        <translation>Eje Z: posición</translation>
    </message>
    <message>
        <source>Z轴位置偏移</source>
        <translation>Eje Z: desplazamiento de posición</translation>
    </message>
    <message>
        <source>激光器%1 标刻速度</source>
        <translation>Velocidad de marcado del láser %1</translation>
    </message>
    <message>
        <source>激光器%1 跳转速度</source>
        <translation>Velocidad de salto del láser %1</translation>
    </message>
    <message>
        <source>激光器%1 功率</source>
        <translation>Potencia del láser %1</translation>
    </message>
    <message>
        <source>激光器%1 频率</source>
        <translation>Frecuencia del láser %1</translation>
    </message>
    <message>
        <source>激光器%1 脉宽</source>
        <translation>Ancho de pulso del láser %1</translation>
    </message>
    <message>
        <source>激光器%1 跳转延时</source>
        <translation>Retardo de salto del láser %1</translation>
    </message>
    <message>
        <source>激光器%1 打点延时</source>
        <translation>Retardo de punto del láser %1</translation>
    </message>
    <message>
        <source>激光器%1 拐点延时</source>
        <translation>Retardo de esquina del láser %1</translation>
    </message>
    <message>
        <source>激光器%1 开光延时</source>
        <translation>Retardo de encendido del láser %1</translation>
    </message>
    <message>
        <source>激光器%1 关光延时</source>
        <translation>Retardo de apagado del láser %1</translation>
    </message>
    <message>
        <source>Z轴导程</source>
        <translation>Paso del eje Z</translation>
    </message>
    <message>
        <source>Z轴回零速度</source>
        <translation>Velocidad de origen del eje Z</translation>
    </message>
    <message>
        <source>Z轴自动速度</source>
        <translation>Velocidad automática del eje Z</translation>
    </message>
    <message>
        <source>Z轴手动速度</source>
        <translation>Velocidad manual del eje Z</translation>
    </message>
    <message>
        <source>Z轴每转脉冲数</source>
        <translation>Pulsos por vuelta del eje Z</translation>
    </message>
    <message>
        <source>Z轴减速比</source>
        <translation>Relación de reducción del eje Z</translation>
    </message>
    <message>
        <source>Z轴启动速度</source>
        <translation>Velocidad inicial del eje Z</translation>
    </message>
    <message>
        <source>Z轴加速度</source>
        <translation>Aceleración del eje Z</translation>
    </message>
    <message>
        <source>Z轴启动速度（回零）</source>
        <translation>Velocidad inicial del eje Z (origen)</translation>
    </message>
    <message>
        <source>Z轴加速度（回零）</source>
        <translation>Aceleración del eje Z (origen)</translation>
    </message>
    <message>
        <source>Z轴回零超时</source>
        <translation>Tiempo límite de origen del eje Z</translation>
    </message>
    <message>
        <source>Z轴运行电流</source>
        <translation>Corriente de marcha del eje Z</translation>
    </message>
    <message>
        <source>%1 每转脉冲数</source>
        <translation>%1: pulsos por vuelta</translation>
    </message>
    <message>
        <source>%1 导程</source>
        <translation>%1: paso</translation>
    </message>
    <message>
        <source>%1 减速比</source>
        <translation>%1: relación de reducción</translation>
    </message>
    <message>
        <source>%1 启动速度</source>
        <translation>%1: velocidad inicial</translation>
    </message>
    <message>
        <source>%1 默认速度</source>
        <translation>%1: velocidad predeterminada</translation>
    </message>
    <message>
        <source>%1 最大速度</source>
        <translation>%1: velocidad máxima</translation>
    </message>
    <message>
        <source>%1 加速度</source>
        <translation>%1: aceleración</translation>
    </message>
    <message>
        <source>%1 振镜默认速度</source>
        <translation>%1: velocidad predeterminada del galvo</translation>
    </message>
    <message>
        <source>%1 振镜最大速度</source>
        <translation>%1: velocidad máxima del galvo</translation>
    </message>
    <message>
        <source>%1 振镜加速度</source>
        <translation>%1: aceleración del galvo</translation>
    </message>
    <message>
        <source>%1 运行电流</source>
        <translation>%1: corriente de marcha</translation>
    </message>
    <message>
        <source>%1 待机电流</source>
        <translation>%1: corriente en reposo</translation>
    </message>
    <message>
        <source>%1 运行延时</source>
        <translation>%1: retardo de marcha</translation>
    </message>
    <message>
        <source>场镜1 尺寸</source>
        <translation>Tamaño de la lente 1</translation>
    </message>
    <message>
        <source>场镜2 尺寸</source>
        <translation>Tamaño de la lente 2</translation>
    </message>
    <message>
        <source>场镜1 畸变校正 CF%1</source>
        <translation>Corrección de distorsión de la lente 1 CF%1</translation>
    </message>
    <message>
        <source>场镜2 畸变校正 CF%1</source>
        <translation>Corrección de distorsión de la lente 2 CF%1</translation>
    </message>
    <message>
        <source>场镜1 振镜比例 CF%1</source>
        <translation>Escala del galvo de la lente 1 CF%1</translation>
    </message>
    <message>
        <source>场镜2 振镜比例 CF%1</source>
        <translation>Escala del galvo de la lente 2 CF%1</translation>
    </message>
    <message>
        <source>场镜1 偏移 OF%1</source>
        <translation>Desplazamiento de la lente 1 OF%1</translation>
    </message>
    <message>
        <source>场镜2 偏移 OF%1</source>
        <translation>Desplazamiento de la lente 2 OF%1</translation>
    </message>
    <message>
        <source>场镜1 工作距离</source>
        <translation>Distancia de trabajo de la lente 1</translation>
    </message>
    <message>
        <source>场镜2 工作距离</source>
        <translation>Distancia de trabajo de la lente 2</translation>
    </message>
    <message>
        <source>功率锁存延时时间</source>
        <translation>Retardo de enclavamiento de potencia</translation>
    </message>
    <message>
        <source>Mo延时时间</source>
        <translation>Retardo MO</translation>
    </message>
    <message>
        <source>屏幕上的光源显示</source>
        <translation>Fuente de luz mostrada en pantalla</translation>
    </message>
    <message>
        <source>指示光位置</source>
        <translation>Posición del puntero</translation>
    </message>
    <message>
        <source>补光灯开关</source>
        <translation>Interruptor de la luz auxiliar</translation>
    </message>
    <message>
        <source>当前场镜</source>
        <translation>Lente en uso</translation>
    </message>
    <message>
        <source>脉宽频率表的行数</source>
        <translation>Filas de la tabla de ancho de pulso y frecuencia</translation>
    </message>
    <message>
        <source>脉宽频率表第 %1 行</source>
        <translation>Tabla de ancho de pulso y frecuencia, fila %1</translation>
    </message>
    <message>
        <source>激光器1 功率映射 PM%1</source>
        <translation>Mapa de potencia del láser 1 PM%1</translation>
    </message>
    <message>
        <source>激光器2 功率映射 PM%1</source>
        <translation>Mapa de potencia del láser 2 PM%1</translation>
    </message>
    <message>
        <source>信号灯 SIL%1</source>
        <translation>Luz de señalización SIL%1</translation>
    </message>
</context>
<context>
    <name>ConnectDevicesWidget</name>
    <message>
        <source>未连接设备</source>
        <translation>Ningún dispositivo conectado</translation>
    </message>
    <message>
        <source>设备连接方式：</source>
        <translation>Conexión:</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>设备号：</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>连接设备</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>正在连接网络，请稍等...</source>
        <translation>Conectando a la red, espere...</translation>
    </message>
    <message>
        <source>设备已连接</source>
        <translation>Dispositivo conectado</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>设备连接已断开，如需停止加工请按急停键</source>
        <translation>El dispositivo se ha desconectado; pulse la parada de emergencia para detener el marcado</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>升级固件</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Conectando a la red, espere...</translation>
    </message>
    <message>
        <source>确认将固件发送到设备？
文件：%1
大小：%2 字节
型号：%3</source>
        <translation>¿Enviar este firmware al dispositivo?
Archivo: %1
Tamaño: %2 bytes
Modelo: %3</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Red reconectada; inténtelo de nuevo</translation>
    </message>
    <message>
        <source>状态：就绪</source>
        <translation>Estado: listo</translation>
    </message>
    <message>
        <source>状态：空闲</source>
        <translation>Estado: inactivo</translation>
    </message>
    <message>
        <source>状态：走边框</source>
        <translation>Estado: trazando el marco</translation>
    </message>
    <message>
        <source>状态：加工中</source>
        <translation>Estado: marcando</translation>
    </message>
    <message>
        <source>状态：暂停</source>
        <translation>Estado: en pausa</translation>
    </message>
    <message>
        <source>状态：报警</source>
        <translation>Estado: alarma</translation>
    </message>
    <message>
        <source>状态：报警（E%1）</source>
        <translation>Estado: alarma (E%1)</translation>
    </message>
    <message>
        <source>状态：加工完成</source>
        <translation>Estado: marcado terminado</translation>
    </message>
    <message>
        <source>固件文件为空</source>
        <translation>El archivo de firmware está vacío</translation>
    </message>
    <message>
        <source>未连接设备或设备型号未知，无法确认固件型号</source>
        <translation>No hay ningún dispositivo conectado o se desconoce su modelo; no se puede comprobar el firmware</translation>
    </message>
    <message>
        <source>固件文件名与设备型号（%1）不符</source>
        <translation>El nombre del archivo de firmware no corresponde al modelo del dispositivo (%1)</translation>
    </message>
    <message>
        <source>USB连接成功</source>
        <translation>USB conectado</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Enviando datos láser</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Error al enviar los datos</translation>
    </message>
    <message>
        <source>打标数据生成失败：%1</source>
        <translation>No se pudieron crear los datos de marcado: %1</translation>
    </message>
    <message>
        <source>预览数据生成失败：%1</source>
        <translation>No se pudieron crear los datos de vista previa: %1</translation>
    </message>
    <message>
        <source>USB连接失败</source>
        <translation>Error de conexión USB</translation>
    </message>
    <message>
        <source>已连接，但未设置本站的登录密钥（LoginKey），未向控制器登录</source>
        <translation>Conectado, pero la clave de acceso del sitio (LoginKey) no está configurada: sin acceso al controlador</translation>
    </message>
    <message>
        <source>固件已发送，设备正在升级，请勿断电</source>
        <translation>Firmware enviado. El dispositivo se está actualizando; no lo apague.</translation>
    </message>
    <message>
        <source>固件发送失败，请检查连接后重试</source>
        <translation>No se pudo enviar el firmware. Compruebe la conexión e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>所选文件是文本文件，不是固件映像</source>
        <translation>El archivo seleccionado es un archivo de texto, no una imagen de firmware.</translation>
    </message>
    <message>
        <source>打标数据生成已取消</source>
        <translation>Se canceló la creación de los datos de marcado</translation>
    </message>
    <message>
        <source>预览数据生成已取消</source>
        <translation>Se canceló la creación de los datos de vista previa</translation>
    </message>
    <message>
        <source>设备已重新连接，固件未发送，请重新升级固件</source>
        <translation>El dispositivo se ha vuelto a conectar; el firmware no se ha enviado. Vuelva a iniciar la actualización del firmware</translation>
    </message>
    <message>
        <source>无法重新连接设备，固件未发送</source>
        <translation>No se ha podido volver a conectar el dispositivo; el firmware no se ha enviado</translation>
    </message>
    <message>
        <source>未连接控制器，固件未发送，请先连接设备</source>
        <translation>No hay ningún controlador conectado; el firmware no se ha enviado. Conecte primero un dispositivo</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>没有控制器应答</source>
        <translation>ningún controlador respondió</translation>
    </message>
    <message>
        <source>未找到控制器的USB串口</source>
        <translation>no se encontraron los puertos USB del controlador</translation>
    </message>
    <message>
        <source>无法打开（%1）</source>
        <translation>no se puede abrir (%1)</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>conexión cerrada</translation>
    </message>
    <message>
        <source>USB线已拔出或控制器已断电</source>
        <translation>cable USB desconectado o controlador apagado</translation>
    </message>
    <message>
        <source>当前任务可能未完成，请检查工件。</source>
        <translation>Es posible que el trabajo actual no haya terminado; compruebe la pieza.</translation>
    </message>
    <message>
        <source>只收到%1项参数</source>
        <translation>solo se recibieron %1 parámetros</translation>
    </message>
    <message>
        <source>控制器答复“%1”</source>
        <translation>el controlador respondió «%1»</translation>
    </message>
    <message>
        <source>控制器型号“%1”未知，不知道该用哪种数据格式</source>
        <translation>el modelo de controlador «%1» es desconocido; no se sabe qué formato de datos usar</translation>
    </message>
    <message>
        <source>%1未打开</source>
        <translation>%1 no está abierto</translation>
    </message>
    <message>
        <source>上一份数据仍在发送</source>
        <translation>los datos anteriores aún se están enviando</translation>
    </message>
    <message>
        <source>数据为空</source>
        <translation>los datos están vacíos</translation>
    </message>
    <message>
        <source>打标数据</source>
        <translation>Datos de marcado</translation>
    </message>
    <message>
        <source>预览数据</source>
        <translation>Datos de vista previa</translation>
    </message>
    <message>
        <source>%1未发送：%2</source>
        <translation>%1 no enviados: %2</translation>
    </message>
    <message>
        <source>%1未发送：%2。
控制器没有收到这份数据，请检查后重新开始。</source>
        <translation>%1 no enviados: %2.
El controlador no recibió estos datos; compruébelo y vuelva a empezar.</translation>
    </message>
    <message>
        <source>重连4次均未成功</source>
        <translation>fallaron cuatro intentos de reconexión</translation>
    </message>
    <message>
        <source>%1无法重新连接（%2）</source>
        <translation>no se pudo volver a conectar el %1 (%2)</translation>
    </message>
    <message>
        <source>状态：未知（未连接）</source>
        <translation>Estado: desconocido (no conectado)</translation>
    </message>
    <message>
        <source>%1秒内未收完（已收到%2项）</source>
        <translation>no completados en %1 s (%2 recibidos)</translation>
    </message>
    <message>
        <source>控制器%1秒内未应答</source>
        <translation>el controlador no respondió en %1 s</translation>
    </message>
    <message>
        <source>控制器%1秒内未确认数据（已重发3次）</source>
        <translation>el controlador no confirmó los datos en %1 s (reenviados 3 veces)</translation>
    </message>
    <message>
        <source>控制器长时间无应答</source>
        <translation>el controlador no responde desde hace mucho tiempo</translation>
    </message>
    <message>
        <source>数据连接在发送中断开</source>
        <translation>la conexión de datos se cortó durante el envío</translation>
    </message>
    <message>
        <source>控制器拒绝了数据（%1）</source>
        <translation>el controlador rechazó los datos (%1)</translation>
    </message>
    <message>
        <source>%1发送失败：%2</source>
        <translation>%1 no se pudieron enviar: %2</translation>
    </message>
    <message>
        <source>%1发送失败：%2。
数据未完整送达控制器，任务不会开始。请检查后重新开始，将重新发送完整数据。</source>
        <translation>%1 no se pudieron enviar: %2.
Los datos no llegaron completos al controlador; el trabajo no se iniciará. Compruébelo y vuelva a empezar; se reenviarán los datos completos.</translation>
    </message>
    <message>
        <source>%1已断开（%2）</source>
        <translation>%1 desconectado (%2)</translation>
    </message>
    <message>
        <source>未找到</source>
        <translation>no encontrado</translation>
    </message>
    <message>
        <source>USB指令串口（%1）</source>
        <translation>Puerto de comandos USB (%1)</translation>
    </message>
    <message>
        <source>指令端口（TCP %1）</source>
        <translation>Puerto de comandos (TCP %1)</translation>
    </message>
    <message>
        <source>USB数据串口（%1）</source>
        <translation>Puerto de datos USB (%1)</translation>
    </message>
    <message>
        <source>数据端口（TCP %1）</source>
        <translation>Puerto de datos (TCP %1)</translation>
    </message>
    <message>
        <source>局域网查找（UDP %1）</source>
        <translation>Búsqueda en la red local (UDP %1)</translation>
    </message>
    <message>
        <source>控制器参数</source>
        <translation>Parámetros del controlador</translation>
    </message>
    <message>
        <source>正在连接USB，请稍等...</source>
        <translation>Conectando por USB, espere...</translation>
    </message>
    <message>
        <source>正在读取控制器参数，请稍等...</source>
        <translation>Leyendo los parámetros del controlador, espere...</translation>
    </message>
    <message>
        <source>%1已断开（%2），下次发送时自动重连</source>
        <translation>%1 desconectado (%2); se volverá a conectar en el próximo envío</translation>
    </message>
    <message>
        <source>%1：%2，请检查网络后点击“查找”</source>
        <translation>%1: %2; compruebe la red y haga clic en «Buscar»</translation>
    </message>
    <message>
        <source>控制器参数未读完整：%1，请重新连接</source>
        <translation>Parámetros del controlador no leídos por completo: %1; vuelva a conectarse</translation>
    </message>
    <message>
        <source>%1连接失败：%2，请检查后重新连接</source>
        <translation>Error de conexión del %1: %2; compruébelo y vuelva a conectarse</translation>
    </message>
    <message>
        <source>%1已断开：%2，请检查后重新连接</source>
        <translation>%1 desconectado: %2; compruébelo y vuelva a conectarse</translation>
    </message>
    <message>
        <source>请确认控制器已开机并与电脑在同一网络，然后点击“查找”。</source>
        <translation>Compruebe que el controlador está encendido y en la misma red que este equipo y haga clic en «Buscar».</translation>
    </message>
    <message>
        <source>请检查USB线和控制器电源，然后点击“连接”。</source>
        <translation>Compruebe el cable USB y la alimentación del controlador y haga clic en «Conectar».</translation>
    </message>
    <message>
        <source>请确认控制器已开机、网线已接好，然后点击“连接”。</source>
        <translation>Compruebe que el controlador está encendido y el cable de red conectado y haga clic en «Conectar».</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>Conecte primero el dispositivo</translation>
    </message>
    <message>
        <source>请等连接完成后再试。</source>
        <translation>Vuelva a intentarlo cuando se complete la conexión.</translation>
    </message>
    <message>
        <source>与控制器的连接已断开，停止指令未能发送。
如需立即停止加工，请按设备上的急停键。</source>
        <translation>Se ha perdido la conexión con el controlador; no se pudo enviar la orden de parada.
Para detener el marcado de inmediato, pulse la parada de emergencia de la máquina.</translation>
    </message>
    <message>
        <source>连接被拒绝</source>
        <translation>conexión rechazada</translation>
    </message>
    <message>
        <source>控制器关闭了连接</source>
        <translation>el controlador cerró la conexión</translation>
    </message>
    <message>
        <source>找不到该地址</source>
        <translation>dirección no encontrada</translation>
    </message>
    <message>
        <source>连接超时</source>
        <translation>tiempo de conexión agotado</translation>
    </message>
    <message>
        <source>网络不通</source>
        <translation>red inaccesible</translation>
    </message>
</context>
<context>
    <name>CustomComboBox</name>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
</context>
<context>
    <name>CustomListWidget</name>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>向上移动</source>
        <translation>Mover arriba</translation>
    </message>
    <message>
        <source>移动到第一个</source>
        <translation>Mover al principio</translation>
    </message>
    <message>
        <source>向下移动</source>
        <translation>Mover abajo</translation>
    </message>
    <message>
        <source>移动到最后一个</source>
        <translation>Mover al final</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>设置对象名称</source>
        <translation>Definir nombre del objeto</translation>
    </message>
    <message>
        <source>对象名称</source>
        <translation>Nombre del objeto</translation>
    </message>
</context>
<context>
    <name>CuttingLayerWidget</name>
    <message>
        <source>填充</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Fuente láser</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Velocidad (mm/s)</translation>
    </message>
    <message>
        <source>通过计数</source>
        <translation>Pasadas</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>Potencia máx. (%)</translation>
    </message>
    <message>
        <source>Q脉冲宽度(ns)</source>
        <translation>Ancho de pulso Q (ns)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frecuencia (kHz)</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Luz azul</translation>
    </message>
    <message>
        <source>红外调Q</source>
        <translation>IR con conmutación Q</translation>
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
        <translation>Fuente externa</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>层</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>速度/功率</source>
        <translation>Velocidad/potencia</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Pasadas</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
</context>
<context>
    <name>CuttingSettingsWidget</name>
    <message>
        <source>切割设置编辑器</source>
        <translation>Editor de ajustes de corte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Fuente láser</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frecuencia (kHz)</translation>
    </message>
    <message>
        <source>速度(毫米/秒)</source>
        <translation>Velocidad (mm/s)</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>Potencia máx. (%)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Ancho de pulso (ns)</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>General</translation>
    </message>
    <message>
        <source>通过次数</source>
        <translation>Pasadas</translation>
    </message>
    <message>
        <source>切口偏移（毫米）</source>
        <translation>Compensación de corte (mm)</translation>
    </message>
    <message>
        <source>（关）</source>
        <translation>(desact.)</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Habilitar relleno</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Separación</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Margen interior</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Tipo de relleno</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Relleno de líneas</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Relleno unidireccional</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Relleno bidireccional</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Relleno en zigzag</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Relleno bidireccional optimizado</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Relleno en zigzag optimizado</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Luz azul</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Fibra</translation>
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
        <translation>Fuente externa</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>(关)</source>
        <translation>(desact.)</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Hacia fuera</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Hacia dentro</translation>
    </message>
    <message>
        <source>%1：“%2”不是数值（允许范围 %3）</source>
        <translation>%1: «%2» no es un número (rango permitido %3)</translation>
    </message>
    <message>
        <source>%1：功率以 1% 为单位，%2 不是整数（允许范围 %3）</source>
        <translation>%1: la potencia se ajusta en pasos del 1%; %2 no es un número entero (rango permitido %3)</translation>
    </message>
</context>
<context>
    <name>DateMappingTableWidget</name>
    <message>
        <source>周一</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>周二</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>周三</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>周日</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>自定义对应映射表</source>
        <translation>Tabla de correspondencia propia</translation>
    </message>
    <message>
        <source>修改对应值</source>
        <translation>Modificar valor asignado</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>年-自定义</source>
        <translation>Año - personalizado</translation>
    </message>
    <message>
        <source>月-自定义</source>
        <translation>Mes - personalizado</translation>
    </message>
    <message>
        <source>日-自定义</source>
        <translation>Día - personalizado</translation>
    </message>
    <message>
        <source>星期(x)-自定义</source>
        <translation>Día de la semana (x) - personalizado</translation>
    </message>
    <message>
        <source>小时-自定义</source>
        <translation>Hora - personalizado</translation>
    </message>
    <message>
        <source>分钟-自定义</source>
        <translation>Minuto - personalizado</translation>
    </message>
    <message>
        <source>秒-自定义</source>
        <translation>Segundo - personalizado</translation>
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
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
</context>
<context>
    <name>DeviceInformationWidget</name>
    <message>
        <source>设备配置</source>
        <translation>Configuración del dispositivo</translation>
    </message>
    <message>
        <source>Z轴</source>
        <translation>Eje Z</translation>
    </message>
    <message>
        <source>滚轴</source>
        <translation>Rodillo</translation>
    </message>
    <message>
        <source>夹爪</source>
        <translation>Pinza</translation>
    </message>
    <message>
        <source>扩幅</source>
        <translation>Ampliación de campo</translation>
    </message>
    <message>
        <source>视觉</source>
        <translation>Visión</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configuración</translation>
    </message>
</context>
<context>
    <name>DeviceParamFields</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>%1：“%2”不在允许范围 %3 内，未发送</source>
        <translation>%1: «%2» está fuera del rango permitido %3; no se ha enviado.</translation>
    </message>
    <message>
        <source>%1：未填写数值（允许范围 %2），未发送</source>
        <translation>%1: no se ha introducido ningún valor (rango permitido %2), no enviado</translation>
    </message>
    <message>
        <source>%1：“%2”不是数字（允许范围 %3），未发送</source>
        <translation>%1: «%2» no es un número (rango permitido %3), no enviado</translation>
    </message>
    <message>
        <source>%1，未发送</source>
        <translation>%1; no enviado</translation>
    </message>
</context>
<context>
    <name>DisclaimerDialog</name>
    <message>
        <source>免责声明</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>&lt;p&gt;1&lt;/p&gt;</source>
        <translation>&lt;p&gt;1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>Acepto</translation>
    </message>
</context>
<context>
    <name>DrawToolBar</name>
    <message>
        <source>文本</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Código 2D</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>抓取</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>绘画</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>浮雕</source>
        <translation>Relieve</translation>
    </message>
    <message>
        <source>素材</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>延时器</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>打彩</source>
        <translation>Marcado en color</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polilínea</translation>
    </message>
    <message>
        <source>贝塞尔曲线</source>
        <translation>Curva Bézier</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Rectángulo redondeado</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>五边形</source>
        <translation>Pentágono</translation>
    </message>
    <message>
        <source>六边形</source>
        <translation>Hexágono</translation>
    </message>
    <message>
        <source>灰度图</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>3D图</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>打开图片</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>*.jpg *.png *.bmp</source>
        <translation>*.jpg *.png *.bmp</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>无法添加条形码或二维码：以下字体文件夹中没有字体文件。
%1
请放入字体文件后重新启动软件。</source>
        <translation>No se puede añadir un código de barras o código 2D: estas carpetas de fuentes no contienen ningún archivo de fuente.
%1
Coloque archivos de fuente en ellas y reinicie el software.</translation>
    </message>
    <message>
        <source>3DMark</source>
        <translation>Grabado 3D</translation>
    </message>
    <message>
        <source>文件中没有可添加的对象</source>
        <translation>El archivo no contiene ningún objeto que se pueda añadir</translation>
    </message>
    <message>
        <source>未能添加文件 %1：%2</source>
        <translation>No se pudo añadir el archivo %1: %2</translation>
    </message>
    <message>
        <source>%1 个轮廓超出坐标范围</source>
        <translation>%1 contorno(s) fuera del rango de coordenadas</translation>
    </message>
    <message>
        <source>%1 个轮廓含有无效数值</source>
        <translation>%1 contorno(s) con valores numéricos no válidos</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>已添加文件 %1，其中 %2 个轮廓被略去：%3</source>
        <translation>Se añadió el archivo %1; se omitieron %2 de sus contornos: %3</translation>
    </message>
    <message>
        <source>无法读取该文件</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 等 %2 个文件</source>
        <translation>%1 y otros, %2 archivos en total</translation>
    </message>
    <message>
        <source>不支持的文件类型</source>
        <translation>este tipo de archivo no es compatible</translation>
    </message>
    <message>
        <source>（未读取：%1）</source>
        <translation> (no leído: %1)</translation>
    </message>
    <message>
        <source>已添加文件 %1，以下内容未读取：%2</source>
        <translation>Se añadió el archivo %1; no se leyó: %2</translation>
    </message>
    <message>
        <source>；以下内容未读取：%1</source>
        <translation>; no se leyó: %1</translation>
    </message>
    <message>
        <source>%1 个文字</source>
        <translation>%1 texto(s)</translation>
    </message>
    <message>
        <source>%1 个图像</source>
        <translation>%1 imagen(es)</translation>
    </message>
    <message>
        <source>%1 个点</source>
        <translation>%1 punto(s)</translation>
    </message>
    <message>
        <source>%1 个填充图案</source>
        <translation>%1 sombreado(s)</translation>
    </message>
    <message>
        <source>%1 条射线</source>
        <translation>%1 rayo(s)</translation>
    </message>
    <message>
        <source>%1 条构造线</source>
        <translation>%1 línea(s) auxiliar(es)</translation>
    </message>
    <message>
        <source>%1 个宽线</source>
        <translation>%1 trazo(s) ancho(s)</translation>
    </message>
    <message>
        <source>%1 个三维面</source>
        <translation>%1 cara(s) 3D</translation>
    </message>
    <message>
        <source>%1 个尺寸标注</source>
        <translation>%1 cota(s)</translation>
    </message>
    <message>
        <source>%1 条引线</source>
        <translation>%1 directriz(ces)</translation>
    </message>
    <message>
        <source>%1 个无法绘制的引用</source>
        <translation>%1 referencia(s) que no se pueden dibujar</translation>
    </message>
</context>
<context>
    <name>ExportMaterialTestingWidget</name>
    <message>
        <source>导出材料测试预设</source>
        <translation>Exportar preajustes de prueba de material</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>导入材料测试预设</source>
        <translation>Importar preajustes de prueba de material</translation>
    </message>
    <message>
        <source>导出预设文件</source>
        <translation>Exportar archivo de preajustes</translation>
    </message>
    <message>
        <source>PELK 文件 (*.pelk)</source>
        <translation>Archivos PELK (*.pelk)</translation>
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
    <name>FillWidget</name>
    <message>
        <source>填充</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Habilitar relleno</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Relleno de líneas</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Separación</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Margen interior</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Tipo de relleno</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Relleno unidireccional</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Relleno bidireccional</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Relleno en zigzag</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Relleno bidireccional optimizado</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Relleno en zigzag optimizado</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>填充线间距不能为 0 或负数！</source>
        <translation>¡La separación de relleno no puede ser 0 ni negativa!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>正在生成填充…</source>
        <translation>Generando el relleno…</translation>
    </message>
</context>
<context>
    <name>GeneralSettingWidget</name>
    <message>
        <source>对象名称：</source>
        <translation>Nombre del objeto:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>GeneralTitleWidget</name>
    <message>
        <source>最小化</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximizar</translation>
    </message>
</context>
<context>
    <name>GrabPlateWidget</name>
    <message>
        <source>夹爪</source>
        <translation>Pinza</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Sentido de marcha</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Invertir sentido</translation>
    </message>
    <message>
        <source>电机摆向</source>
        <translation>Sentido del motor</translation>
    </message>
    <message>
        <source>横着放</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>竖着放</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>直径</source>
        <translation>Diámetro</translation>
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
        <translation>Versión</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>硬件版本</source>
        <translation>Versión de hardware</translation>
    </message>
    <message>
        <source>内核版本</source>
        <translation>Versión del núcleo</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Versión de software</translation>
    </message>
    <message>
        <source>固件版本</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>双击显示SN条形码</source>
        <translation>Doble clic para ver el código de barras del n.º de serie</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWindow</name>
    <message>
        <source>图像预览</source>
        <translation>Vista previa de imagen</translation>
    </message>
    <message>
        <source>打开相机</source>
        <translation>Abrir cámara</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>ImgRCLibrary</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>选择素材文件</source>
        <translation>Elegir archivo de biblioteca</translation>
    </message>
    <message>
        <source>支持文件(*.jpg *.jpeg *.png *.bmp *.gif *.dxf *.cad *.svg *.plt *.ai *.nc)</source>
        <translation>Archivos admitidos (*.jpg *.jpeg *.png *.bmp *.gif *.dxf *.cad *.svg *.plt *.ai *.nc)</translation>
    </message>
    <message>
        <source>选择图片库文件夹</source>
        <translation>Elegir carpeta de la biblioteca de imágenes</translation>
    </message>
    <message>
        <source>从列表移除</source>
        <translation>Quitar de la lista</translation>
    </message>
</context>
<context>
    <name>ImportProgress</name>
    <message>
        <source>正在读取 %1 …</source>
        <translation>Leyendo %1…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importar</translation>
    </message>
</context>
<context>
    <name>ItemArrayDialog</name>
    <message>
        <source>阵列</source>
        <translation>Matriz</translation>
    </message>
    <message>
        <source>操作精度(mm)</source>
        <translation>Paso (mm)</translation>
    </message>
    <message>
        <source>列数</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>行数</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>中心列距(mm)</source>
        <translation>Paso de columnas (mm)</translation>
    </message>
    <message>
        <source>中心行距(mm)</source>
        <translation>Paso de filas (mm)</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>偏移X(mm)</source>
        <translation>Desplaz. X (mm)</translation>
    </message>
    <message>
        <source>偏移Y(mm)</source>
        <translation>Desplaz. Y (mm)</translation>
    </message>
    <message>
        <source>红光指引</source>
        <translation>Guía de luz roja</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>阵列的副本过多：%1 列 × %2 行共 %3 个，最多 %4 个。</source>
        <translation>Demasiadas copias en la matriz: %1 columnas × %2 filas suman %3; el máximo es %4.</translation>
    </message>
    <message>
        <source>%1：阵列只有一个单元格，没有可偏移的单元格；请先把列数或行数设为 2 以上</source>
        <translation>%1: la matriz tiene una sola celda, no hay ninguna celda que desplazar; primero ponga las columnas o filas en 2 o más</translation>
    </message>
    <message>
        <source>%1：没有选中要偏移的单元格；请先在左侧预览中点选单元格</source>
        <translation>%1: no hay ninguna celda seleccionada para desplazar; primero haga clic en las celdas de la vista previa de la izquierda</translation>
    </message>
</context>
<context>
    <name>JobChecks</name>
    <message>
        <source>开始失败</source>
        <translation>Error al iniciar</translation>
    </message>
    <message>
        <source>走边框失败</source>
        <translation>Error al trazar el marco</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>Conecte primero el dispositivo</translation>
    </message>
    <message>
        <source>%1的“%2”页</source>
        <translation>%1, pestaña “%2”</translation>
    </message>
    <message>
        <source>“%1”页</source>
        <translation>Pestaña “%1”</translation>
    </message>
    <message>
        <source>预览的边框用指引光画出</source>
        <translation>el contorno de la vista previa se traza con la luz guía</translation>
    </message>
    <message>
        <source>打标数据使用这组比例</source>
        <translation>los datos de marcado usan esta escala</translation>
    </message>
    <message>
        <source>%1的比例（%2）：%3</source>
        <translation>%1 – escala (%2): %3</translation>
    </message>
    <message>
        <source>控制器没有报告这个任务要用的振镜比例，所有点都会落在场的中心：</source>
        <translation>El controlador no informa la escala del galvo que usa este trabajo; todos los puntos caerían en el centro del campo:</translation>
    </message>
    <message>
        <source>请在“设置 &gt; 矫正”中设置后再试。</source>
        <translation>Defínala en “Configuración &gt; Corrección” y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>控制器也没有报告激光器类型（$LATY），请在“设置 &gt; 激光器”中设置。</source>
        <translation>El controlador tampoco informa el tipo de láser ($LATY); defínalo en “Configuración &gt; Láser”.</translation>
    </message>
    <message>
        <source>未发送任何数据。</source>
        <translation>No se envió nada.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>第%1个对象</source>
        <translation>Objeto %1</translation>
    </message>
    <message>
        <source>模型</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>以下对象的坐标超出了打标数据能表示的范围，未发送任何数据：</source>
        <translation>Estos objetos tienen coordenadas fuera de lo que admiten los datos de marcado; no se envió nada:</translation>
    </message>
    <message>
        <source>超出打标范围</source>
        <translation>Fuera del campo de marcado</translation>
    </message>
    <message>
        <source>%1个对象超出了振镜的打标范围，最远超出 %2 mm，超出的部分不会标在画布上的位置。
是否继续？</source>
        <translation>%1 objeto(s) sobrepasan el campo de marcado del galvo hasta %2 mm; las partes fuera de él no se marcarán donde las muestra el lienzo.
¿Continuar?</translation>
    </message>
    <message>
        <source>以下条码无法生成，未发送任何数据：</source>
        <translation>Estos códigos de barras no se pueden generar; no se envió nada:</translation>
    </message>
    <message>
        <source>%1“%2”：字体 %3 中没有 %4</source>
        <translation>%1 «%2»: la fuente %3 no tiene %4</translation>
    </message>
    <message>
        <source>以下对象含有所选字体中没有的字符，这些字符将无法标刻，未发送任何数据：</source>
        <translation>Estos objetos contienen caracteres que su fuente no tiene y que no se pueden marcar; no se envió nada:</translation>
    </message>
    <message>
        <source>请为这些对象选择包含这些字符的字体后再试。</source>
        <translation>Elija para estos objetos una fuente que tenga estos caracteres e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>这个任务中没有要标刻的内容，未发送任何数据。</source>
        <translation>Este trabajo no tiene nada que marcar; no se envió nada.</translation>
    </message>
    <message>
        <source>所有对象的“是否加工”都设为“否”。</source>
        <translation>Todos los objetos tienen «Procesar» en «No».</translation>
    </message>
    <message>
        <source>……共%1个对象</source>
        <translation>… %1 objetos en total</translation>
    </message>
    <message>
        <source>以下对象没有要标刻的填充线或轮廓：</source>
        <translation>Estos objetos no tienen líneas de relleno ni contorno que marcar:</translation>
    </message>
    <message>
        <source>请为它们打开填充（间距大于 0）或轮廓后再试。</source>
        <translation>Active su relleno (con un espaciado mayor que 0) o su contorno e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>以下对象的填充未能生成，未发送任何数据：</source>
        <translation>No se pudo generar el relleno de los siguientes objetos; no se envió ningún dato:</translation>
    </message>
    <message>
        <source>请加大填充间距或缩小对象后再试。</source>
        <translation>Aumente la separación del relleno o reduzca los objetos y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>以下对象的源文件在工程中找不到，这些对象没有可标刻的内容，未发送任何数据：</source>
        <translation>Los archivos de origen de los siguientes objetos no están en el proyecto, por lo que estos objetos no tienen nada que marcar. No se ha enviado nada:</translation>
    </message>
    <message>
        <source>请重新导入这些文件，或删除这些对象后再试。</source>
        <translation>Vuelva a importar estos archivos o elimine estos objetos e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frecuencia (kHz)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>控制器没有报告激光器类型（$LATY），不知道测试图形会用哪个激光器标出。</source>
        <translation>El controlador no informó el tipo de láser ($LATY); no se sabe con qué láser se marcaría el patrón de prueba.</translation>
    </message>
    <message>
        <source>请在“设置 &gt; 激光器”中设置后再试。</source>
        <translation>Configúrelo en “Ajustes &gt; Láser” e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>以下对象的图片或图纸没有被完整读取，这些对象没有可标刻的内容，未发送任何数据：</source>
        <translation>La imagen o el dibujo de los siguientes objetos nunca se leyó completo; estos objetos no tienen nada que marcar. No se ha enviado nada:</translation>
    </message>
    <message>
        <source>以下对象的参数超出允许范围，未发送任何数据：</source>
        <translation>Los parámetros de estos objetos están fuera del rango permitido; no se ha enviado nada:</translation>
    </message>
    <message>
        <source>请在标刻面板中改正后再试。</source>
        <translation>Corríjalos en el panel de marcado e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>以下颜色的参数超出允许范围，未发送任何数据：</source>
        <translation>Estos colores tienen parámetros fuera del rango permitido; no se envió nada:</translation>
    </message>
    <message>
        <source>请在彩图打标的“高级”中改正这些颜色后再试。</source>
        <translation>Corrija estos colores en «Avanzado» del marcado de imagen en color e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>填充%1：</source>
        <translation>Relleno %1: </translation>
    </message>
    <message>
        <source>填充：</source>
        <translation>Relleno: </translation>
    </message>
    <message>
        <source>%1（图层“%2”）</source>
        <translation>%1 (capa «%2»)</translation>
    </message>
</context>
<context>
    <name>LaserParamRanges</name>
    <message>
        <source>%1 应在 %2 ~ %3 之间（脉宽 %4 的上限）</source>
        <translation>%1 debe estar entre %2 y %3 (límite del ancho de pulso %4)</translation>
    </message>
    <message>
        <source>%1 应在 %2 ~ %3 之间</source>
        <translation>%1 debe estar entre %2 y %3</translation>
    </message>
    <message>
        <source>%1 应大于 %2 且不超过 %3</source>
        <translation>%1 debe ser mayor que %2 y como máximo %3</translation>
    </message>
</context>
<context>
    <name>LaserProgressDialog</name>
    <message>
        <source>正在处理中...</source>
        <translation>Procesando...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>LaserSources</name>
    <message>
        <source>激光器</source>
        <translation>Láser</translation>
    </message>
    <message>
        <source>激光光源0</source>
        <translation>Fuente láser 0</translation>
    </message>
    <message>
        <source>激光光源1</source>
        <translation>Fuente láser 1</translation>
    </message>
    <message>
        <source>指引光</source>
        <translation>Luz guía</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Fuente láser</translation>
    </message>
    <message>
        <source>指引速度(mm/s)</source>
        <translation>Velocidad de luz roja (mm/s)</translation>
    </message>
    <message>
        <source>喷码速度(mm/s)</source>
        <translation>Velocidad de marcado (mm/s)</translation>
    </message>
    <message>
        <source>跳转速度(mm/s)</source>
        <translation>Velocidad de salto (mm/s)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potencia (%)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frecuencia (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Ancho de pulso (ns)</translation>
    </message>
    <message>
        <source>跳转延时(μs)</source>
        <translation>Retardo de salto (μs)</translation>
    </message>
    <message>
        <source>打点延时(μs)</source>
        <translation>Retardo de punto (μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>Retardo de esquina (μs)</translation>
    </message>
    <message>
        <source>开光延时(μs)</source>
        <translation>Retardo de encendido (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Retardo de apagado (μs)</translation>
    </message>
    <message>
        <source>激光参数默认</source>
        <translation>Parámetros láser predeterminados</translation>
    </message>
    <message>
        <source>功率映射</source>
        <translation>Correspondencia de potencia</translation>
    </message>
    <message>
        <source>UV参数</source>
        <translation>Parámetros UV</translation>
    </message>
    <message>
        <source>PWM反相</source>
        <translation>Invertir PWM</translation>
    </message>
    <message>
        <source>GATE反相</source>
        <translation>Invertir GATE</translation>
    </message>
    <message>
        <source>MOPA参数</source>
        <translation>Parámetros MOPA</translation>
    </message>
    <message>
        <source>功率锁存延时时间(μs)</source>
        <translation>Retardo de enclavamiento de potencia (μs)</translation>
    </message>
    <message>
        <source>Mo延时时间(ms)</source>
        <translation>Retardo MO (ms)</translation>
    </message>
    <message>
        <source>脉宽频率参数表</source>
        <translation>Tabla de ancho de pulso y frecuencia</translation>
    </message>
    <message>
        <source>激光器状态输入</source>
        <translation>Entradas de estado del láser</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>S1反相</source>
        <translation>Invertir S1</translation>
    </message>
    <message>
        <source>S2反相</source>
        <translation>Invertir S2</translation>
    </message>
    <message>
        <source>外部光源</source>
        <translation>Fuente externa</translation>
    </message>
    <message>
        <source>预电离</source>
        <translation>Preionización</translation>
    </message>
    <message>
        <source>预电离频率</source>
        <translation>Frecuencia de preionización</translation>
    </message>
    <message>
        <source>预电离功率</source>
        <translation>Potencia de preionización</translation>
    </message>
    <message>
        <source>红光控制输出</source>
        <translation>Salida de luz roja</translation>
    </message>
    <message>
        <source>指引红光(RL1)常出光</source>
        <translation>Luz roja guía (RL1) siempre encendida</translation>
    </message>
    <message>
        <source>对焦红光(RL2)常出光</source>
        <translation>Luz roja de enfoque (RL2) siempre encendida</translation>
    </message>
    <message>
        <source>Fiber</source>
        <translation>Fibra</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
</context>
<context>
    <name>LayerFileParams</name>
    <message>
        <source>图层文件“%1”的填充间距“%2”不是大于 0 的数值（允许范围 %3）</source>
        <translation>El espaciado de relleno &quot;%2&quot; del archivo de capa &quot;%1&quot; no es un número mayor que 0 (rango permitido %3)</translation>
    </message>
</context>
<context>
    <name>LiftPulses</name>
    <message>
        <source>步进深度 %1 mm 无法由Z轴走出：每个脉冲 %2 mm，最接近的深度为 %3 mm 和 %4 mm，请输入其中之一。</source>
        <translation>El eje Z no puede recorrer una profundidad de paso de %1 mm: un pulso es %2 mm, las profundidades más cercanas son %3 mm y %4 mm; introduzca una de ellas.</translation>
    </message>
</context>
<context>
    <name>ListItemDelegate</name>
    <message>
        <source>蓝光</source>
        <translation>Luz azul</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Luz roja</translation>
    </message>
    <message>
        <source>红光/蓝光</source>
        <translation>Luz roja/azul</translation>
    </message>
</context>
<context>
    <name>MarerialCutPreviewWindow</name>
    <message>
        <source>预览</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Invertir sentido</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Speed: %1 毫米/秒</source>
        <translation>Velocidad: %1 mm/s</translation>
    </message>
    <message>
        <source>Frequency: %1 kHz</source>
        <translation>Frecuencia: %1 kHz</translation>
    </message>
    <message>
        <source>Pulse: %1 ns</source>
        <translation>Pulso: %1 ns</translation>
    </message>
</context>
<context>
    <name>MarkColoursAdvanceWidget</name>
    <message>
        <source>粉色</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>青蓝色</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>浅黄绿色</source>
        <translation>Verde amarillo claro</translation>
    </message>
    <message>
        <source>渐变粉</source>
        <translation>Degradado rosa</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>粉褐色</source>
        <translation>Marrón rosado</translation>
    </message>
    <message>
        <source>橙白色</source>
        <translation>Naranja-blanco</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>颜色色号：</source>
        <translation>Número de color:</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>修改颜色色号</source>
        <translation>Cambiar número de color</translation>
    </message>
    <message>
        <source>修改色号名称</source>
        <translation>Renombrar color</translation>
    </message>
    <message>
        <source>修改标刻参数</source>
        <translation>Modificar parámetros de marcado</translation>
    </message>
    <message>
        <source>修改填充参数</source>
        <translation>Modificar parámetros de relleno</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>导入配置文件</source>
        <translation>Importar archivo de configuración</translation>
    </message>
    <message>
        <source>导出配置文件</source>
        <translation>Exportar archivo de configuración</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>请先选择一个颜色项</source>
        <translation>Elija primero un color</translation>
    </message>
    <message>
        <source>选中的项无效</source>
        <translation>La entrada elegida no es válida</translation>
    </message>
    <message>
        <source>新颜色%1</source>
        <translation>Nuevo color %1</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Elegir color</translation>
    </message>
    <message>
        <source>设置颜色名称</source>
        <translation>Definir nombre del color</translation>
    </message>
    <message>
        <source>颜色名称</source>
        <translation>Nombre del color</translation>
    </message>
    <message>
        <source>请先选择要删除的颜色项</source>
        <translation>Elija primero los colores que desea eliminar</translation>
    </message>
    <message>
        <source>确定要删除选中的 %1 个颜色吗？此操作不可撤销。</source>
        <translation>¿Eliminar los %1 colores elegidos? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>确定要删除颜色&quot;%1&quot;吗？此操作不可撤销。</source>
        <translation>¿Eliminar el color &quot;%1&quot;? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>确定要删除当前选中的颜色吗？此操作不可撤销。</source>
        <translation>¿Eliminar el color elegido? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>导出色号配置</source>
        <translation>Exportar ajustes de color</translation>
    </message>
    <message>
        <source>配置文件 (*.ini)</source>
        <translation>Archivos de configuración (*.ini)</translation>
    </message>
    <message>
        <source>未找到当前配置文件，无法导出。</source>
        <translation>No se encontró el archivo de configuración actual; nada que exportar.</translation>
    </message>
    <message>
        <source>配置文件已成功导出！</source>
        <translation>¡Archivo de configuración exportado!</translation>
    </message>
    <message>
        <source>导入色号配置</source>
        <translation>Importar ajustes de color</translation>
    </message>
    <message>
        <source>确认导入</source>
        <translation>Confirmar importación</translation>
    </message>
    <message>
        <source>导入新配置将覆盖当前所有色号设置。</source>
        <translation>Al importar se sustituyen todos los ajustes de color actuales.</translation>
    </message>
    <message>
        <source>此操作不可撤销，确定继续吗？</source>
        <translation>Esta acción no se puede deshacer. ¿Continuar?</translation>
    </message>
    <message>
        <source>确定导入</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>选中的文件无效。</source>
        <translation>El archivo elegido no es válido.</translation>
    </message>
    <message>
        <source>无法创建配置目录。</source>
        <translation>No se puede crear la carpeta de configuración.</translation>
    </message>
    <message>
        <source>无法读取源文件：%1</source>
        <translation>No se puede leer el archivo de origen: %1</translation>
    </message>
    <message>
        <source>无法写入配置文件：%1</source>
        <translation>No se puede escribir el archivo de configuración: %1</translation>
    </message>
    <message>
        <source>配置文件导入成功！界面已刷新。</source>
        <translation>¡Archivo de configuración importado! La vista se ha actualizado.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation>Error al exportar: %1</translation>
    </message>
    <message>
        <source>当前色号设置未更改。</source>
        <translation>La configuración de colores actual no se ha modificado.</translation>
    </message>
</context>
<context>
    <name>MarkColoursWidget</name>
    <message>
        <source>打彩图预览</source>
        <translation>Vista previa de marcado en color</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>图像为空，无法显示</source>
        <translation>La imagen está vacía y no se puede mostrar</translation>
    </message>
    <message>
        <source>提取轮廓</source>
        <translation>Extraer contornos</translation>
    </message>
    <message>
        <source>正在处理中...</source>
        <translation>Procesando...</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>正在提取轮廓，请等待完成后再关闭窗口!</source>
        <translation>Extrayendo contornos; ¡espere a que termine antes de cerrar la ventana!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>轮廓%1</source>
        <translation>Contorno %1</translation>
    </message>
    <message>
        <source>自动配色</source>
        <translation>Colores automáticos</translation>
    </message>
    <message>
        <source>当前没有可重新配色的轮廓</source>
        <translation>No hay contornos que recolorear</translation>
    </message>
    <message>
        <source>无法获取原始图像</source>
        <translation>La imagen original no está disponible</translation>
    </message>
    <message>
        <source>确定重新配色</source>
        <translation>Recolorear</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>重新自动配色</source>
        <translation>Recolorear automáticamente</translation>
    </message>
    <message>
        <source>这将重置所有轮廓的色号配置，并根据图像颜色重新自动分配。
确定要继续吗？</source>
        <translation>Esto restablece el color de todos los contornos y asigna otros nuevos a partir de los colores de la imagen.
¿Continuar?</translation>
    </message>
    <message>
        <source>无对应色组名</source>
        <translation>No hay grupo de color correspondiente</translation>
    </message>
    <message>
        <source>未找到色组名</source>
        <translation>No se encontró el grupo de color</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>确定要删除当前选中的轮廓吗？此操作不可撤销。</source>
        <translation>¿Eliminar el contorno elegido? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>选择笔号颜色</source>
        <translation>Elegir color de pluma</translation>
    </message>
    <message>
        <source>选择高亮颜色</source>
        <translation>Elegir color de resaltado</translation>
    </message>
    <message>
        <source>轮廓号：</source>
        <translation>N.º de contorno:</translation>
    </message>
    <message>
        <source>当前色组名：</source>
        <translation>Nombre del grupo de color:</translation>
    </message>
    <message>
        <source>设置色号</source>
        <translation>Definir número de color</translation>
    </message>
    <message>
        <source>色组号：</source>
        <translation>Grupo de color:</translation>
    </message>
    <message>
        <source>色组号:</source>
        <translation>Grupo de color:</translation>
    </message>
    <message>
        <source>色组名：</source>
        <translation>Nombre del grupo:</translation>
    </message>
    <message>
        <source>清除当前色号</source>
        <translation>Borrar número de color</translation>
    </message>
    <message>
        <source>删除轮廓</source>
        <translation>Eliminar contorno</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>显示所有轮廓号</source>
        <translation>Mostrar todos los números de contorno</translation>
    </message>
    <message>
        <source>只显示选中轮廓号</source>
        <translation>Mostrar solo los números de los contornos seleccionados</translation>
    </message>
    <message>
        <source>设置编号颜色</source>
        <translation>Color de los números</translation>
    </message>
    <message>
        <source>专注模式</source>
        <translation>Modo concentración</translation>
    </message>
    <message>
        <source>设置高亮轮廓粗细</source>
        <translation>Grosor del resaltado</translation>
    </message>
    <message>
        <source>设置高亮轮廓颜色</source>
        <translation>Color del resaltado</translation>
    </message>
    <message>
        <source>颜色库为空，请先在颜色库中添加颜色</source>
        <translation>La biblioteca de colores está vacía; añada colores primero</translation>
    </message>
    <message>
        <source>色号%1</source>
        <translation>Color %1</translation>
    </message>
    <message>
        <source>颜色“%1”：%2</source>
        <translation>Color «%1»: %2</translation>
    </message>
    <message>
        <source>彩色图像</source>
        <translation>Imagen en color</translation>
    </message>
    <message>
        <source>正在提取彩色图像轮廓…</source>
        <translation>Extrayendo los contornos de la imagen en color…</translation>
    </message>
</context>
<context>
    <name>MarkParamRules</name>
    <message>
        <source>速度(mm/s)</source>
        <translation>Velocidad (mm/s)</translation>
    </message>
    <message>
        <source>功率%</source>
        <translation>Potencia %</translation>
    </message>
    <message>
        <source>标刻次数</source>
        <translation>Número de marcados</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Ancho de pulso</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frecuencia (kHz)</translation>
    </message>
    <message>
        <source>电机速度</source>
        <translation>Velocidad del motor</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>Retardo</translation>
    </message>
</context>
<context>
    <name>MarkSettingsWidget</name>
    <message>
        <source>蓝光</source>
        <translation>Luz azul</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Fibra</translation>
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
        <translation>Fuente externa</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>No usar</translation>
    </message>
    <message>
        <source>厚度：</source>
        <translation>Grosor:</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>设备未连接，厚度未发送</source>
        <translation>El dispositivo no está conectado; no se envió el grosor</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>沒有对象进行加工</source>
        <translation>No hay objetos para marcar</translation>
    </message>
    <message>
        <source>沒有对象可以进行预览</source>
        <translation>No hay objetos para previsualizar</translation>
    </message>
    <message>
        <source>当前激光器处于报警状态</source>
        <translation>El láser está en alarma</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Generando datos láser</translation>
    </message>
    <message>
        <source>当前发送进度</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>当前进度</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>正在标刻中...</source>
        <translation>Marcando...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Previsualizando</translation>
    </message>
    <message>
        <source>红光数据已发送</source>
        <translation>Datos de luz roja enviados</translation>
    </message>
    <message>
        <source>打标数据已发送</source>
        <translation>Datos de marcado enviados</translation>
    </message>
    <message>
        <source>当前生成进度</source>
        <translation>Generando</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>El láser no está conectado; ¡compruébelo e inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>标刻设置</source>
        <translation>Marcado</translation>
    </message>
    <message>
        <source>标刻模式</source>
        <translation>Modo de marcado</translation>
    </message>
    <message>
        <source>平面标刻</source>
        <translation>Marcado plano</translation>
    </message>
    <message>
        <source>滚轴标刻</source>
        <translation>Marcado con rodillo</translation>
    </message>
    <message>
        <source>夹爪标刻</source>
        <translation>Marcado con pinza</translation>
    </message>
    <message>
        <source>扩幅标刻</source>
        <translation>Marcado con ampliación de campo</translation>
    </message>
    <message>
        <source>批量打标</source>
        <translation>Marcado por lotes</translation>
    </message>
    <message>
        <source>直径：</source>
        <translation>Diámetro:</translation>
    </message>
    <message>
        <source>图层</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Fuente láser</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Luz roja</translation>
    </message>
    <message>
        <source>是否加工</source>
        <translation>Procesar</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>Iniciando</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Ancho de pulso</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frecuencia (kHz)</translation>
    </message>
    <message>
        <source>功率%</source>
        <translation>Potencia %</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Velocidad (mm/s)</translation>
    </message>
    <message>
        <source>电机速度</source>
        <translation>Velocidad del motor</translation>
    </message>
    <message>
        <source>标刻次数</source>
        <translation>Pasadas</translation>
    </message>
    <message>
        <source>选择加工</source>
        <translation>Solo seleccionados</translation>
    </message>
    <message>
        <source>连续加工</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>关闭背景图</source>
        <translation>Ocultar fondo</translation>
    </message>
    <message>
        <source>指示轮廓</source>
        <translation>Mostrar contorno</translation>
    </message>
    <message>
        <source>自动对焦：</source>
        <translation>Enfoque automático:</translation>
    </message>
    <message>
        <source>批量填充:</source>
        <translation>Relleno por lotes:</translation>
    </message>
    <message>
        <source>打开相机</source>
        <translation>Abrir cámara</translation>
    </message>
    <message>
        <source>设置模版</source>
        <translation>Definir plantilla</translation>
    </message>
    <message>
        <source>关闭相机</source>
        <translation>Cerrar cámara</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>批量填充</source>
        <translation>Relleno por lotes</translation>
    </message>
    <message>
        <source>第%1个对象</source>
        <translation>Objeto %1</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>对象</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>以下对象的填充未能生成，对象现在不带这些填充，开始打标或预览时会被拒绝：</source>
        <translation>No se pudo generar el relleno de los siguientes objetos; ahora están sin él y el inicio o la vista previa se rechazarán:</translation>
    </message>
    <message>
        <source>请加大填充间距或缩小对象后再试。</source>
        <translation>Aumente la separación del relleno o reduzca los objetos y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>已勾选“%1”，但没有选中任何对象，未发送任何数据。
请先选中要加工的对象，或取消勾选“%1”后再试。</source>
        <translation>“%1” está marcado, pero no hay ningún objeto seleccionado; no se ha enviado nada.
Seleccione los objetos que desea marcar, o desmarque “%1”, e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>%1：控制器的脉宽表中没有 %2 ns，最接近的是 %3 ns</source>
        <translation>%1: la tabla de ancho de pulso del controlador no tiene %2 ns; el más cercano es %3 ns</translation>
    </message>
    <message>
        <source>图层未应用，对象未做任何更改。</source>
        <translation>No se aplicó la capa; el objeto no se ha modificado.</translation>
    </message>
    <message>
        <source>彩色图像处理已取消，未生成激光数据</source>
        <translation>Procesamiento de la imagen en color cancelado; no se generaron datos láser</translation>
    </message>
    <message>
        <source>%1：控制器只接受整毫米的夹爪直径，%2 mm 无法发送</source>
        <translation>%1: el controlador solo acepta el diámetro de la pinza en milímetros enteros; no se pueden enviar %2 mm</translation>
    </message>
    <message>
        <source>未发送任何数据。</source>
        <translation>No se envió nada.</translation>
    </message>
</context>
<context>
    <name>MarkTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>打标</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>预估时间：</source>
        <translation>Tiempo estimado:</translation>
    </message>
    <message>
        <source>计时时间：</source>
        <translation>Tiempo transcurrido:</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Reanudar</translation>
    </message>
</context>
<context>
    <name>MatchManage</name>
    <message>
        <source>流水线移动中...</source>
        <translation>Transportador en movimiento...</translation>
    </message>
    <message>
        <source>视觉定位中...</source>
        <translation>Posicionando por visión...</translation>
    </message>
    <message>
        <source>激光标刻中...</source>
        <translation>Marcado láser en curso...</translation>
    </message>
    <message>
        <source>USB连接已经断开</source>
        <translation>Se ha perdido la conexión USB</translation>
    </message>
    <message>
        <source>网络已断开</source>
        <translation>Red desconectada</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法打开文件进行追加写入!</source>
        <translation>¡No se puede abrir el archivo para añadir datos!</translation>
    </message>
    <message>
        <source>缺少模版偏移参数，请重新设置模版</source>
        <translation>Faltan los parámetros de desplazamiento de la plantilla; vuelva a configurarla</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>El láser no está conectado; ¡compruébelo e inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>已发送自动对焦指令，设备正在对焦</source>
        <translation>Orden de enfoque automático enviada; el dispositivo está enfocando.</translation>
    </message>
    <message>
        <source>打标数据生成失败：%1</source>
        <translation>No se pudieron crear los datos de marcado: %1</translation>
    </message>
</context>
<context>
    <name>MaterialDepotWidget</name>
    <message>
        <source>材料库</source>
        <translation>Biblioteca de materiales</translation>
    </message>
    <message>
        <source>选择库</source>
        <translation>Elegir biblioteca</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>取消加载</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>管理库</source>
        <translation>Gestionar bibliotecas</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>从层
新建</source>
        <translation>Nuevo desde
capa</translation>
    </message>
    <message>
        <source>编辑参数</source>
        <translation>Editar parámetros</translation>
    </message>
    <message>
        <source>编辑描述</source>
        <translation>Editar descripción</translation>
    </message>
    <message>
        <source>对象参数导入</source>
        <translation>Tomar parámetros del objeto</translation>
    </message>
    <message>
        <source>重复</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>材料名称</source>
        <translation>Nombre del material</translation>
    </message>
    <message>
        <source>厚度</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>无厚度</source>
        <translation>Sin grosor</translation>
    </message>
    <message>
        <source>毫米</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Descripción</translation>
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
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>请先选择一个描述项！</source>
        <translation>¡Elija primero una descripción!</translation>
    </message>
    <message>
        <source>请选择具体的描述项进行导入！</source>
        <translation>¡Elija la entrada de descripción en la que importar!</translation>
    </message>
    <message>
        <source>该配置项没有可分配的参数！</source>
        <translation>¡Esta entrada no tiene parámetros que asignar!</translation>
    </message>
    <message>
        <source>请先选中视图中的一个对象！</source>
        <translation>¡Seleccione primero un objeto en la vista!</translation>
    </message>
    <message>
        <source>请先选择材料库中的一个描述项！</source>
        <translation>¡Elija primero una descripción en la biblioteca de materiales!</translation>
    </message>
    <message>
        <source>请选择具体的描述项（第二层子项）进行参数导入！</source>
        <translation>¡Elija la entrada de descripción (segundo nivel) que recibirá los parámetros!</translation>
    </message>
    <message>
        <source>对象参数已成功导入到当前选中项！</source>
        <translation>¡Los parámetros del objeto se han pasado a la entrada elegida!</translation>
    </message>
    <message>
        <source>请补全内容：材料名称不能为空！</source>
        <translation>Incompleto: ¡el nombre del material no puede estar vacío!</translation>
    </message>
    <message>
        <source>请补全内容：标题不能为空！</source>
        <translation>Incompleto: ¡el título no puede estar vacío!</translation>
    </message>
    <message>
        <source>请补全内容：描述不能为空！</source>
        <translation>Incompleto: ¡la descripción no puede estar vacía!</translation>
    </message>
    <message>
        <source>该配置已存在，无需重复添加！</source>
        <translation>¡Esta entrada ya existe!</translation>
    </message>
    <message>
        <source>请选择具体的描述项（第二层子项）进行删除！</source>
        <translation>¡Elija la entrada de descripción (segundo nivel) que desea eliminar!</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>确定要删除该描述项吗？</source>
        <translation>¿Eliminar esta descripción?</translation>
    </message>
    <message>
        <source>&lt;无库&gt;</source>
        <translation>&lt;sin biblioteca&gt;</translation>
    </message>
    <message>
        <source>(文件缺失)</source>
        <translation>(falta el archivo)</translation>
    </message>
    <message>
        <source>加载库</source>
        <translation>Cargar biblioteca</translation>
    </message>
    <message>
        <source>Material Library (*.cot)</source>
        <translation>Biblioteca de materiales (*.cot)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>选择的文件不存在！</source>
        <translation>¡El archivo elegido no existe!</translation>
    </message>
    <message>
        <source>加载库文件失败！</source>
        <translation>¡No se pudo cargar el archivo de biblioteca!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>保存文件失败！</source>
        <translation>¡No se pudo guardar el archivo!</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>¡Guardado!</translation>
    </message>
    <message>
        <source>新建库</source>
        <translation>Nueva biblioteca</translation>
    </message>
    <message>
        <source>当前库中有未保存的内容，是否先保存？</source>
        <translation>La biblioteca actual tiene cambios sin guardar. ¿Guardarlos primero?</translation>
    </message>
    <message>
        <source>保存库</source>
        <translation>Guardar biblioteca</translation>
    </message>
    <message>
        <source>保存更改</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>当前有未保存的更改，是否保存为库文件？</source>
        <translation>Hay cambios sin guardar. ¿Guardarlos como archivo de biblioteca?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>库加载失败</source>
        <translation>No se pudo cargar la biblioteca</translation>
    </message>
    <message>
        <source>库加载失败: %1
是否取消链接该库？</source>
        <translation>No se pudo cargar la biblioteca: %1
¿Desvincular esta biblioteca?</translation>
    </message>
    <message>
        <source>取消链接库</source>
        <translation>Desvincular biblioteca</translation>
    </message>
    <message>
        <source>当前未选中任何库！</source>
        <translation>¡No se ha elegido ninguna biblioteca!</translation>
    </message>
    <message>
        <source>确认移除</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>取消加载的库不再由任何设备使用。
您要将其从列表中移除吗？</source>
        <translation>La biblioteca descargada ya no la usa ningún dispositivo.
¿Quitarla de la lista?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>默认项无法重命名！</source>
        <translation>¡La entrada predeterminada no se puede renombrar!</translation>
    </message>
    <message>
        <source>文件缺失，无法重命名！</source>
        <translation>¡Falta el archivo y no se puede renombrar!</translation>
    </message>
    <message>
        <source>名称不能为空！</source>
        <translation>¡El nombre no puede estar vacío!</translation>
    </message>
    <message>
        <source>不能使用该名称！</source>
        <translation>¡No se puede usar este nombre!</translation>
    </message>
    <message>
        <source>名称已存在</source>
        <translation>El nombre ya existe</translation>
    </message>
    <message>
        <source>该名称已存在，是否覆盖其内容？</source>
        <translation>Este nombre ya existe. ¿Sustituir su contenido?</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Sustituir</translation>
    </message>
    <message>
        <source>操作失败！请检查文件是否被占用。</source>
        <translation>¡Error! Compruebe si el archivo está en uso.</translation>
    </message>
    <message>
        <source>文件重命名失败！请检查文件是否被占用。</source>
        <translation>¡No se pudo renombrar el archivo! Compruebe si está en uso.</translation>
    </message>
    <message>
        <source>请先加载一个有效的库作为基准！</source>
        <translation>¡Cargue primero una biblioteca válida como base!</translation>
    </message>
    <message>
        <source>选择要合并的库</source>
        <translation>Elegir biblioteca para combinar</translation>
    </message>
    <message>
        <source>库合并成功，并已自动加载！</source>
        <translation>¡Bibliotecas combinadas y cargadas!</translation>
    </message>
    <message>
        <source>将库另存为</source>
        <translation>Guardar biblioteca como</translation>
    </message>
    <message>
        <source>合并库</source>
        <translation>Combinar bibliotecas</translation>
    </message>
    <message>
        <source>未命名库</source>
        <translation>Biblioteca sin título</translation>
    </message>
    <message>
        <source>材料库文件不完整或已损坏（缺少 %1）</source>
        <translation>el archivo de la biblioteca de materiales está incompleto o dañado (falta %1)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>材料“%1”的以下参数超出允许范围，未导入任何参数：</source>
        <translation>Los siguientes parámetros del material «%1» están fuera del rango permitido; no se importó ningún parámetro:</translation>
    </message>
    <message>
        <source>请在材料库中修改后再导入。</source>
        <translation>Corríjalos en la biblioteca de materiales y vuelva a importar.</translation>
    </message>
    <message>
        <source>图层“%1”的以下参数不能存入材料库，材料库未做任何更改：</source>
        <translation>Los siguientes parámetros de la capa &quot;%1&quot; no se pueden guardar en la biblioteca de materiales; la biblioteca no se ha modificado:</translation>
    </message>
    <message>
        <source>请在图层参数中改正后再试。</source>
        <translation>Corríjalos en los parámetros de la capa y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>MaterialMatrixProcessWidget</name>
    <message>
        <source>预设</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>垂直/行</source>
        <translation>Vertical/filas</translation>
    </message>
    <message>
        <source>水平/列</source>
        <translation>Horizontal/columnas</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Láser</translation>
    </message>
    <message>
        <source>数量：</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>参数：</source>
        <translation>Parámetro:</translation>
    </message>
    <message>
        <source>最小：</source>
        <translation>Mín.:</translation>
    </message>
    <message>
        <source>最大：</source>
        <translation>Máx.:</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Y中心：</source>
        <translation>Centro Y:</translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>X中心：</source>
        <translation>Centro X:</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>编辑材料设置</source>
        <translation>Editar ajustes de material</translation>
    </message>
    <message>
        <source>编辑文本设置</source>
        <translation>Editar ajustes de texto</translation>
    </message>
    <message>
        <source>编辑边缘设置</source>
        <translation>Editar ajustes de borde</translation>
    </message>
    <message>
        <source>启用文本</source>
        <translation>Habilitar texto</translation>
    </message>
    <message>
        <source>启用边缘</source>
        <translation>Habilitar borde</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>毫米</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>材料测试</source>
        <translation>Prueba de material</translation>
    </message>
    <message>
        <source>将当前值保存为预设</source>
        <translation>Guardar valores actuales como preajuste</translation>
    </message>
    <message>
        <source>删除当前所选的预设</source>
        <translation>Eliminar el preajuste elegido</translation>
    </message>
    <message>
        <source>导入预设</source>
        <translation>Importar preajustes</translation>
    </message>
    <message>
        <source>导出预设</source>
        <translation>Exportar preajustes</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>Conecte primero el dispositivo</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>走边框失败</source>
        <translation>Error al trazar el marco</translation>
    </message>
    <message>
        <source>开始失败</source>
        <translation>Error al iniciar</translation>
    </message>
    <message>
        <source>正在生成数据</source>
        <translation>Generando datos</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Enviando datos láser</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>-----内置预设-----</source>
        <translation>-----Preajustes integrados-----</translation>
    </message>
    <message>
        <source>-----用户预设-----</source>
        <translation>-----Preajustes de usuario-----</translation>
    </message>
    <message>
        <source>预设名称</source>
        <translation>Nombre del preajuste</translation>
    </message>
    <message>
        <source>(副本)</source>
        <translation>(copia)</translation>
    </message>
    <message>
        <source>覆盖预设</source>
        <translation>Sobrescribir preajuste</translation>
    </message>
    <message>
        <source>预设 %1 与 %2 保存在同一个文件中，是否覆盖预设 %1？</source>
        <translation>Los preajustes %1 y %2 se guardan en el mismo archivo. ¿Sobrescribir el preajuste %1?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>删除材料测试预设</source>
        <translation>Eliminar preajuste de prueba de material</translation>
    </message>
    <message>
        <source>您确定要删除预设 %1 吗？</source>
        <translation>¿Seguro que desea eliminar el preajuste %1?</translation>
    </message>
    <message>
        <source>选择导入文件</source>
        <translation>Elegir archivo para importar</translation>
    </message>
    <message>
        <source>PELK 文件 (*.pelk)</source>
        <translation>Archivos PELK (*.pelk)</translation>
    </message>
    <message>
        <source>文件格式不正确</source>
        <translation>El formato del archivo no es correcto</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>间隔</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>通过次数</source>
        <translation>Pasadas</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Q脉冲宽度</source>
        <translation>Ancho de pulso Q</translation>
    </message>
    <message>
        <source>毫米/秒</source>
        <translation>mm/s</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>%1 数量</source>
        <translation>%1: cantidad</translation>
    </message>
    <message>
        <source>%1 高度</source>
        <translation>%1: altura</translation>
    </message>
    <message>
        <source>%1 宽度</source>
        <translation>%1: anchura</translation>
    </message>
    <message>
        <source>%1 Y中心</source>
        <translation>%1: centro Y</translation>
    </message>
    <message>
        <source>%1 X中心</source>
        <translation>%1: centro X</translation>
    </message>
    <message>
        <source>%1 %2最小值</source>
        <translation>%1: %2 mínimo</translation>
    </message>
    <message>
        <source>%1 %2最大值</source>
        <translation>%1: %2 máximo</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>未发送任何数据。</source>
        <translation>No se envió ningún dato.</translation>
    </message>
    <message>
        <source>%1：功率从 %2% 到 %3% 分 %4 步，第 %5 步为 %6%，而标刻只能按 1% 的步长。请改变最小值、最大值或数量。</source>
        <translation>%1: la potencia de %2% a %3% en %4 pasos da %6% en el paso %5, pero el marcado solo admite pasos de 1%. Cambie el mínimo, el máximo o la cantidad.</translation>
    </message>
</context>
<context>
    <name>MaterialParWidget</name>
    <message>
        <source>当前没有可导出的图层配置！</source>
        <translation>¡No hay configuración de capas que exportar!</translation>
    </message>
    <message>
        <source>成功导出 %1 个图层配置到：
%2</source>
        <translation>%1 configuraciones de capa exportadas a:
%2</translation>
    </message>
    <message>
        <source>导入失败：无法打开文件！</source>
        <translation>Error de importación: ¡no se puede abrir el archivo!</translation>
    </message>
    <message>
        <source>导入失败：文件格式错误或已损坏！</source>
        <translation>Error de importación: ¡el archivo tiene un formato incorrecto o está dañado!</translation>
    </message>
    <message>
        <source>导入失败：配置文件为空！</source>
        <translation>Error de importación: ¡el archivo de configuración está vacío!</translation>
    </message>
    <message>
        <source>成功导入 %1 个图层配置，界面已刷新！</source>
        <translation>%1 configuraciones de capa importadas; ¡la vista se ha actualizado!</translation>
    </message>
    <message>
        <source>
其中覆盖本地同名图层 %1 个，旧配置已自动备份到 LayerConfig_Backup_xxx 目录。</source>
        <translation>
Se sustituyeron %1 capas locales del mismo nombre; su configuración anterior está guardada en la carpeta LayerConfig_Backup_xxx.</translation>
    </message>
    <message>
        <source>
%1 个图层配置无法写入，原文件保持不变。</source>
        <translation>
No se pudo escribir la configuración de %1 capas; sus archivos no se han modificado.</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Luz azul</translation>
    </message>
    <message>
        <source>红外调Q</source>
        <translation>IR con conmutación Q</translation>
    </message>
    <message>
        <source>红外MOPA</source>
        <translation>MOPA IR</translation>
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
        <translation>Fuente externa</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>图层参数设置</source>
        <translation>Parámetros de capa</translation>
    </message>
    <message>
        <source>MOPA</source>
        <translation>MOPA</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Relleno de líneas</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Relleno unidireccional</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Relleno bidireccional</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Relleno en zigzag</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Relleno bidireccional optimizado</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Relleno en zigzag optimizado</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Pasadas</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>打标速度(mm/s)</source>
        <translation>Velocidad de marcado (mm/s)</translation>
    </message>
    <message>
        <source>轴速度(mm/s)</source>
        <translation>Velocidad del eje (mm/s)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potencia (%)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frecuencia (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Ancho de pulso (ns)</translation>
    </message>
    <message>
        <source>开光延时(μs)</source>
        <translation>Retardo de encendido (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Retardo de apagado (μs)</translation>
    </message>
    <message>
        <source>喷码延时(μs)</source>
        <translation>Retardo de marcado (μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>Retardo de esquina (μs)</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Fuente láser</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>(关)</source>
        <translation>(desact.)</translation>
    </message>
    <message>
        <source>切口偏移(毫米)</source>
        <translation>Compensación de corte (mm)</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Habilitar relleno</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Separación</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Margen interior</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Tipo de relleno</translation>
    </message>
    <message>
        <source>图层名称</source>
        <translation>Nombre de capa</translation>
    </message>
    <message>
        <source>导入材料参数</source>
        <translation>Importar parámetros de material</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>General</translation>
    </message>
    <message>
        <source>导出图层参数</source>
        <translation>Exportar parámetros de capa</translation>
    </message>
    <message>
        <source>导入图层参数</source>
        <translation>Importar parámetros de capa</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Configuración avanzada</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>笔号</source>
        <translation>Pluma</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Hacia fuera</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Hacia dentro</translation>
    </message>
    <message>
        <source>返回标刻参数界面</source>
        <translation>Volver a los parámetros de marcado</translation>
    </message>
    <message>
        <source>图层名称不能为空！</source>
        <translation>¡El nombre de capa no puede estar vacío!</translation>
    </message>
    <message>
        <source>图层名称无效，请更换名称！</source>
        <translation>El nombre de capa no es válido; ¡elija otro!</translation>
    </message>
    <message>
        <source>图层名称 &quot;%1&quot; 已存在，请更换名称！</source>
        <translation>La capa &quot;%1&quot; ya existe; ¡elija otro nombre!</translation>
    </message>
    <message>
        <source>图层重命名失败，文件可能被占用。</source>
        <translation>No se pudo renombrar la capa; puede que su archivo esté en uso.</translation>
    </message>
    <message>
        <source>设置材质名称</source>
        <translation>Definir nombre del material</translation>
    </message>
    <message>
        <source>材质名称</source>
        <translation>Nombre del material</translation>
    </message>
    <message>
        <source>选择笔号颜色</source>
        <translation>Elegir color de pluma</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>导出图层配置</source>
        <translation>Exportar configuración de capas</translation>
    </message>
    <message>
        <source>图层配置文件 (*.json);;所有文件 (*)</source>
        <translation>Archivos de configuración de capas (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>导入图层配置</source>
        <translation>Importar configuración de capas</translation>
    </message>
    <message>
        <source>请先在图层列表中选中一个目标图层！</source>
        <translation>¡Elija primero una capa de destino en la lista de capas!</translation>
    </message>
    <message>
        <source>重命名图层文件失败！</source>
        <translation>¡No se pudo renombrar el archivo de capa!</translation>
    </message>
    <message>
        <source>图层 &quot;%1&quot; 已重命名为 &quot;%2&quot; 并更新参数！</source>
        <translation>¡Capa &quot;%1&quot; renombrada a &quot;%2&quot; y parámetros actualizados!</translation>
    </message>
    <message>
        <source>已创建新图层 &quot;%1&quot; 并分配参数！</source>
        <translation>¡Nueva capa &quot;%1&quot; creada con los parámetros!</translation>
    </message>
    <message>
        <source>
以下文件没有可读取的参数，未导出：%1</source>
        <translation>
Estos archivos no contienen parámetros legibles y no se exportaron: %1</translation>
    </message>
    <message>
        <source>
其余 %1 个图层没有保存过参数（使用默认参数），未导出。</source>
        <translation>
Las otras %1 capas nunca se guardaron (usan los parámetros predeterminados) y no se exportaron.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>材料“%1”的以下参数超出了图层允许的范围，未导入任何参数：</source>
        <translation>Estos valores del material “%1” están fuera de lo que permite la capa; no se ha importado nada:</translation>
    </message>
    <message>
        <source>请在材料库中修改后再导入。</source>
        <translation>Corríjalos en la biblioteca de materiales y vuelva a importar.</translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation>Error al exportar: %1</translation>
    </message>
    <message>
        <source>
图层配置 %1 无效，未导入任何图层。</source>
        <translation>
La configuración de capa %1 no es válida; no se importó ninguna capa.</translation>
    </message>
    <message>
        <source>导入失败：%1</source>
        <translation>Error al importar: %1</translation>
    </message>
    <message>
        <source>同名文件夹已存在</source>
        <translation>ya existe una carpeta con ese nombre</translation>
    </message>
    <message>
        <source>图层参数保存失败：%1</source>
        <translation>No se guardaron los parámetros de la capa: %1</translation>
    </message>
    <message>
        <source>%1：%2，应在 %3 之间</source>
        <translation>%1: %2, debe estar entre %3</translation>
    </message>
    <message>
        <source>以下笔号的修改尚未保存：%1
是否保存？</source>
        <translation>Los cambios de estas plumas no se han guardado: %1
¿Guardarlos?</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MergeDepotWidget</name>
    <message>
        <source>合并库</source>
        <translation>Combinar bibliotecas</translation>
    </message>
    <message>
        <source>结果:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>如果是相同的名称：</source>
        <translation>Si el nombre coincide:</translation>
    </message>
    <message>
        <source>将我的设置替换为新设置</source>
        <translation>Sustituir mis ajustes por los nuevos</translation>
    </message>
    <message>
        <source>保留原位置</source>
        <translation>Mantener el original</translation>
    </message>
    <message>
        <source>重命名新位置</source>
        <translation>Renombrar el nuevo</translation>
    </message>
    <message>
        <source>重命名原位置</source>
        <translation>Renombrar el original</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>保存合并后的库</source>
        <translation>Guardar biblioteca combinada</translation>
    </message>
    <message>
        <source>Material Library (*.cot)</source>
        <translation>Biblioteca de materiales (*.cot)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>保存文件失败！</source>
        <translation>¡No se pudo guardar el archivo!</translation>
    </message>
</context>
<context>
    <name>MessageboxDialog</name>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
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
        <translation>las coordenadas del modelo superan el rango que se puede calcular</translation>
    </message>
    <message>
        <source>模型没有尺寸：所有顶点都在同一点上</source>
        <translation>el modelo no tiene tamaño: todos sus vértices están en el mismo punto</translation>
    </message>
    <message>
        <source>模型最长边 %1 mm，按最小比例 %2 缩放后仍有 %3 mm，超出了打标数据最多能表示的 %4 mm</source>
        <translation>el lado más largo del modelo mide %1 mm; incluso a la escala mínima, %2, sigue midiendo %3 mm, más de los %4 mm que pueden representar los datos de marcado</translation>
    </message>
</context>
<context>
    <name>ModifyColorsParameters</name>
    <message>
        <source>确认</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Relleno unidireccional</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Relleno bidireccional</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Relleno en zigzag</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Relleno bidireccional optimizado</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Relleno en zigzag optimizado</translation>
    </message>
    <message>
        <source>频率：</source>
        <translation>Frecuencia:</translation>
    </message>
    <message>
        <source>功率：</source>
        <translation>Potencia:</translation>
    </message>
    <message>
        <source>速度：</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>脉宽：</source>
        <translation>Ancho de pulso:</translation>
    </message>
    <message>
        <source>加工次数：</source>
        <translation>Pasadas:</translation>
    </message>
    <message>
        <source>标刻参数</source>
        <translation>Parámetros de marcado</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Habilitar relleno</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Relleno de líneas</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Separación</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Margen interior</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Tipo de relleno</translation>
    </message>
    <message>
        <source>填充参数</source>
        <translation>Parámetros de relleno</translation>
    </message>
    <message>
        <source>修改标刻参数</source>
        <translation>Modificar parámetros de marcado</translation>
    </message>
    <message>
        <source>修改填充参数</source>
        <translation>Modificar parámetros de relleno</translation>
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
    <name>ObjListWidget</name>
    <message>
        <source>对象列表</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>未组合，对象未做任何更改。</source>
        <translation>No se combinó; los objetos no han cambiado.</translation>
    </message>
    <message>
        <source>未拆分，对象未做任何更改。</source>
        <translation>No se dividió; el objeto no ha cambiado.</translation>
    </message>
</context>
<context>
    <name>ObjPrivatePropertyBar</name>
    <message>
        <source>圆角矩形属性</source>
        <translation>Rectángulo redondeado</translation>
    </message>
    <message>
        <source>文本属性</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>二维码属性</source>
        <translation>Código 2D</translation>
    </message>
    <message>
        <source>条形码属性</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>图片属性</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>延时器属性</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>彩图属性</source>
        <translation>Imagen en color</translation>
    </message>
    <message>
        <source>无法生成码: %1</source>
        <translation>No se puede generar el código: %1</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>二维码内容</source>
        <translation>Contenido del código 2D</translation>
    </message>
    <message>
        <source>条形码内容</source>
        <translation>Contenido del código de barras</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>单线</source>
        <translation>Línea simple</translation>
    </message>
    <message>
        <source>双线</source>
        <translation>Línea doble</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Alinear</translation>
    </message>
    <message>
        <source>向左对齐</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>居中对齐</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>向右对齐</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Separación</translation>
    </message>
    <message>
        <source>行距</source>
        <translation>Interlineado</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>等宽</source>
        <translation>Monoespaciada</translation>
    </message>
    <message>
        <source>禁用</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>弧形文字</source>
        <translation>Texto en arco</translation>
    </message>
    <message>
        <source>文字逆向</source>
        <translation>Texto invertido</translation>
    </message>
    <message>
        <source>圆弧半径(mm)</source>
        <translation>Radio del arco (mm)</translation>
    </message>
    <message>
        <source>圆弧版本</source>
        <translation>Estilo de arco</translation>
    </message>
    <message>
        <source>起始角度</source>
        <translation>Ángulo inicial</translation>
    </message>
    <message>
        <source>角度范围</source>
        <translation>Rango de ángulo</translation>
    </message>
    <message>
        <source>文字内容</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>使能变量文本</source>
        <translation>Texto variable</translation>
    </message>
    <message>
        <source>圆角属性</source>
        <translation>Esquinas</translation>
    </message>
    <message>
        <source>圆角程度</source>
        <translation>Radio de esquina</translation>
    </message>
    <message>
        <source>图像处理</source>
        <translation>Procesado de imagen</translation>
    </message>
    <message>
        <source>图像反色</source>
        <translation>Invertir imagen</translation>
    </message>
    <message>
        <source>PNG透明区域不处理</source>
        <translation>No tratar la transparencia PNG</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>明亮度</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Tipo de relleno</translation>
    </message>
    <message>
        <source>平面浮雕</source>
        <translation>Relieve plano</translation>
    </message>
    <message>
        <source>分层</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>分层数</source>
        <translation>Número de capas</translation>
    </message>
    <message>
        <source>步进深度(mm)</source>
        <translation>Profundidad de paso (mm)</translation>
    </message>
    <message>
        <source>步进填充角度</source>
        <translation>Ángulo de relleno por paso</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>Pasadas por capa</translation>
    </message>
    <message>
        <source>图片转矢量图</source>
        <translation>Imagen a vector</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>图像黑白反转</source>
        <translation>Invertir blanco y negro</translation>
    </message>
    <message>
        <source>两端留白(mm)</source>
        <translation>Zona de silencio (mm)</translation>
    </message>
    <message>
        <source>左右边框(mm)</source>
        <translation>Margen izq./der. (mm)</translation>
    </message>
    <message>
        <source>上下边框(mm)</source>
        <translation>Margen sup./inf. (mm)</translation>
    </message>
    <message>
        <source>显示文本</source>
        <translation>Mostrar texto</translation>
    </message>
    <message>
        <source>字体类型</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>字高(mm)</source>
        <translation>Altura (mm)</translation>
    </message>
    <message>
        <source>字宽系数(mm)</source>
        <translation>Factor de ancho de texto (mm)</translation>
    </message>
    <message>
        <source>间距(mm)</source>
        <translation>Separación (mm)</translation>
    </message>
    <message>
        <source>X方向偏移</source>
        <translation>Despl. X</translation>
    </message>
    <message>
        <source>Y方向偏移</source>
        <translation>Despl. Y</translation>
    </message>
    <message>
        <source>GS1编码</source>
        <translation>GS1</translation>
    </message>
    <message>
        <source>等待时间</source>
        <translation>Tiempo de espera</translation>
    </message>
    <message>
        <source>颜色合并程度</source>
        <translation>Unión de colores</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>竖向扫描</source>
        <translation>Barrido vertical</translation>
    </message>
    <message>
        <source>横向扫描</source>
        <translation>Barrido horizontal</translation>
    </message>
    <message>
        <source>根据颜色相似度合并轮廓,值越大，合并程度越高</source>
        <translation>Une contornos por similitud de color; cuanto mayor el valor, más se unen</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>图片中没有可转换的轮廓</source>
        <translation>La imagen no tiene contornos que convertir</translation>
    </message>
    <message>
        <source>网点(jarvis)</source>
        <translation>Semitono (Jarvis)</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>网点(Atkinson)</source>
        <translation>Semitono (Atkinson)</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Blanco y negro</translation>
    </message>
    <message>
        <source>网点(Floyd)</source>
        <translation>Semitono (Floyd)</translation>
    </message>
    <message>
        <source>网点(Stucki)</source>
        <translation>Semitono (Stucki)</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Relleno unidireccional</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Relleno bidireccional</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Relleno en zigzag</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Relleno bidireccional optimizado</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Relleno en zigzag optimizado</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>步进深度 %1 mm 无法换算为Z轴脉冲：设备的丝杆导程($M201)或每圈脉冲数($M207)未知，请先连接设备。</source>
        <translation>La profundidad de paso de %1 mm no se puede convertir en pulsos del eje Z: el paso del husillo ($M201) o los pulsos por vuelta ($M207) del dispositivo son desconocidos. Conecte primero el dispositivo.</translation>
    </message>
    <message>
        <source>圆弧半径</source>
        <translation>Radio del arco</translation>
    </message>
    <message>
        <source>左右边框</source>
        <translation>Borde izquierdo/derecho</translation>
    </message>
    <message>
        <source>上下边框</source>
        <translation>Borde superior/inferior</translation>
    </message>
    <message>
        <source>字高</source>
        <translation>Altura de los caracteres</translation>
    </message>
    <message>
        <source>步进深度</source>
        <translation>Profundidad de paso</translation>
    </message>
    <message>
        <source>字高以 %1 mm 为单位，请输入 %1 mm 的整数倍。</source>
        <translation>La altura de los caracteres se define en pasos de %1 mm; introduzca un múltiplo entero de %1 mm.</translation>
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
        <translation>Posición X</translation>
    </message>
    <message>
        <source>Y位置</source>
        <translation>Posición Y</translation>
    </message>
    <message>
        <source>锁定宽高比</source>
        <translation>Bloquear proporción</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>步进深度：</source>
        <translation>Profundidad de paso:</translation>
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
        <translation>Otros dispositivos</translation>
    </message>
    <message>
        <source>安全门</source>
        <translation>Puerta de seguridad</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>蜂鸣器</source>
        <translation>Zumbador</translation>
    </message>
    <message>
        <source>风扇</source>
        <translation>Ventilador</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Luz auxiliar</translation>
    </message>
    <message>
        <source>测试灯光</source>
        <translation>Probar luces</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Activado</translation>
    </message>
</context>
<context>
    <name>OutlineParamWidget</name>
    <message>
        <source>轮廓</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>方角</source>
        <translation>Esquinas rectas</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Esquinas redondeadas</translation>
    </message>
    <message>
        <source>直角</source>
        <translation>Ángulo recto</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Hacia dentro</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Hacia fuera</translation>
    </message>
    <message>
        <source>外双</source>
        <translation>Doble exterior</translation>
    </message>
    <message>
        <source>内双</source>
        <translation>Doble interior</translation>
    </message>
    <message>
        <source>边框偏移大小</source>
        <translation>Desplazamiento del marco</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>内外框距离</source>
        <translation>Distancia entre marcos</translation>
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
        <source>%1：向内偏移 %2 mm 后对象不剩任何部分，没有可生成的轮廓。请减小偏移距离。</source>
        <translation>%1: un desplazamiento hacia dentro de %2 mm no deja nada del objeto, no hay contorno que generar. Reduzca el desplazamiento.</translation>
    </message>
    <message>
        <source>无法为所选对象生成轮廓。</source>
        <translation>No se puede generar un contorno para el objeto seleccionado.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>PluseFreqSetDialog</name>
    <message>
        <source>序号</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Ancho de pulso (ns)</translation>
    </message>
    <message>
        <source>降功率频率/kHz</source>
        <translation>Frecuencia de reducción de potencia/kHz</translation>
    </message>
    <message>
        <source>最大频率/kHz</source>
        <translation>Frecuencia máxima/kHz</translation>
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
        <source>修改参数</source>
        <translation>Modificar parámetros</translation>
    </message>
    <message>
        <source>添加参数</source>
        <translation>Añadir parámetros</translation>
    </message>
    <message>
        <source>请输入脉宽值</source>
        <translation>Introduzca el ancho de pulso</translation>
    </message>
    <message>
        <source>请输入降功率频率</source>
        <translation>Introduzca la frecuencia de reducción de potencia</translation>
    </message>
    <message>
        <source>请输入最大频率</source>
        <translation>Introduzca la frecuencia máxima</translation>
    </message>
    <message>
        <source>降功率频率不能大于最大频率</source>
        <translation>La frecuencia de reducción de potencia no puede superar la frecuencia máxima</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Ancho de pulso</translation>
    </message>
    <message>
        <source>降功率频率</source>
        <translation>Frecuencia de reducción de potencia</translation>
    </message>
    <message>
        <source>最大频率</source>
        <translation>Frecuencia máxima</translation>
    </message>
    <message>
        <source>最大频率 %1 kHz 无法保存：控制器只存储 10 kHz 的整数倍。</source>
        <translation>No se puede guardar una frecuencia máxima de %1 kHz: el controlador solo guarda múltiplos enteros de 10 kHz.</translation>
    </message>
</context>
<context>
    <name>PluseFrequencyMap</name>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>脉宽频率参数表</source>
        <translation>Tabla de ancho de pulso y frecuencia</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Ancho de pulso (ns)</translation>
    </message>
    <message>
        <source>降功率频率/kHz</source>
        <translation>Frecuencia de reducción de potencia/kHz</translation>
    </message>
    <message>
        <source>最大频率/kHz</source>
        <translation>Frecuencia máxima/kHz</translation>
    </message>
    <message>
        <source>最多只有30组参数</source>
        <translation>Como máximo 30 filas de parámetros</translation>
    </message>
    <message>
        <source>请先选中要修改的行</source>
        <translation>Elija primero la fila que desea modificar</translation>
    </message>
    <message>
        <source>连续模式</source>
        <translation>Modo continuo</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
</context>
<context>
    <name>PortWidget</name>
    <message>
        <source>无</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>开始加工</source>
        <translation>Iniciar marcado</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>开始+停止</source>
        <translation>Inicio+parada</translation>
    </message>
    <message>
        <source>走边框</source>
        <translation>Trazar marco</translation>
    </message>
    <message>
        <source>走边框+开始加工</source>
        <translation>Trazar marco+iniciar marcado</translation>
    </message>
    <message>
        <source>WiFi功能切换</source>
        <translation>Cambiar WiFi</translation>
    </message>
    <message>
        <source>上升</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>下降</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>安全门</source>
        <translation>Puerta de seguridad</translation>
    </message>
    <message>
        <source>场镜检测0</source>
        <translation>Sensor de lente de campo 0</translation>
    </message>
    <message>
        <source>场镜检测1</source>
        <translation>Sensor de lente de campo 1</translation>
    </message>
    <message>
        <source>安全门自复位</source>
        <translation>Autorrearme de puerta de seguridad</translation>
    </message>
    <message>
        <source>软件就绪</source>
        <translation>Software listo</translation>
    </message>
    <message>
        <source>加工状态</source>
        <translation>Estado del marcado</translation>
    </message>
    <message>
        <source>故障状态</source>
        <translation>Estado de fallo</translation>
    </message>
    <message>
        <source>安全门屏蔽</source>
        <translation>Anulación de puerta de seguridad</translation>
    </message>
    <message>
        <source>安全门互锁信号</source>
        <translation>Enclavamiento de puerta de seguridad</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>IO信号</source>
        <translation>Señal E/S</translation>
    </message>
    <message>
        <source>状态灯</source>
        <translation>Lámpara de estado</translation>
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
        <source>输入信号</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>反相</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>输出信号</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>Iniciando</translation>
    </message>
    <message>
        <source>空闲</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>数据解析</source>
        <translation>Leyendo datos</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>加工</source>
        <translation>Marcado</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>休眠</source>
        <translation>Reposo</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Actualizando</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Fallo</translation>
    </message>
    <message>
        <source>灯光</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>闪烁间隔（ms）</source>
        <translation>Intervalo de parpadeo (ms)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
</context>
<context>
    <name>PowerMapping</name>
    <message>
        <source>功率映射</source>
        <translation>Correspondencia de potencia</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potencia (%)</translation>
    </message>
    <message>
        <source>实际比例(%)</source>
        <translation>Proporción real (%)</translation>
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
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>功率 %1% 的实际比例</source>
        <translation>Proporción real al %1% de potencia</translation>
    </message>
</context>
<context>
    <name>ProjectOpening</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>无法打开工程 %1：%2</source>
        <translation>No se puede abrir el proyecto %1: %2</translation>
    </message>
    <message>
        <source>……共%1个对象</source>
        <translation>… %1 objetos en total</translation>
    </message>
    <message>
        <source>第%1个对象：%2</source>
        <translation>Objeto %1: %2</translation>
    </message>
    <message>
        <source>工程 %1 中找不到以下对象的源文件，这些对象不显示，也不能标刻或预览：</source>
        <translation>Al proyecto %1 le faltan los archivos de origen de los siguientes objetos; estos objetos no se muestran y no se pueden marcar ni previsualizar:</translation>
    </message>
    <message>
        <source>这些对象仍保留在工程中，保存时会一并保存。请重新导入这些文件，或删除这些对象。</source>
        <translation>Estos objetos permanecen en el proyecto y se guardan con él. Vuelva a importar estos archivos o elimine estos objetos.</translation>
    </message>
</context>
<context>
    <name>ProjectSaving</name>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>文件 %1 已存在。是否替换？</source>
        <translation>El archivo %1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>工程文件 %1 在打开或上次保存之后已被其他程序修改。保存将覆盖那些修改。是否仍然保存？</source>
        <translation>El archivo de proyecto %1 fue modificado por otro programa después de abrirse o guardarse por última vez. Guardar sobrescribirá esos cambios. ¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>工程保存失败</source>
        <translation>No se pudo guardar el proyecto</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>导出当天日志</source>
        <translation>Exportar registro de hoy</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
</context>
<context>
    <name>Quick3DOperationBar</name>
    <message>
        <source>保存当前项目</source>
        <translation>Guardar proyecto actual</translation>
    </message>
    <message>
        <source>将当前项目另存为新文件</source>
        <translation>Guardar el proyecto actual como archivo nuevo</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>切换到正常渲染模式</source>
        <translation>Renderizado normal</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>仅显示模型外框</source>
        <translation>Mostrar solo el contorno del modelo</translation>
    </message>
    <message>
        <source>点云</source>
        <translation>Nube de puntos</translation>
    </message>
    <message>
        <source>切换到点云显示模式</source>
        <translation>Mostrar como nube de puntos</translation>
    </message>
    <message>
        <source>切换到后视图</source>
        <translation>Vista posterior</translation>
    </message>
    <message>
        <source>切换到前视图</source>
        <translation>Vista frontal</translation>
    </message>
    <message>
        <source>切换到左视图</source>
        <translation>Vista izquierda</translation>
    </message>
    <message>
        <source>切换到右视图</source>
        <translation>Vista derecha</translation>
    </message>
    <message>
        <source>切换到上视图</source>
        <translation>Vista superior</translation>
    </message>
    <message>
        <source>切换到底视图</source>
        <translation>Vista inferior</translation>
    </message>
    <message>
        <source>显示/隐藏网格</source>
        <translation>Mostrar/ocultar cuadrícula</translation>
    </message>
    <message>
        <source>进入移动模式</source>
        <translation>Modo de movimiento</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>步距</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ángulo</translation>
    </message>
</context>
<context>
    <name>Relief3D</name>
    <message>
        <source>3D浮雕</source>
        <translation>Relieve 3D</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Relleno unidireccional</translation>
    </message>
    <message>
        <source>图片文件 (*.jpg *.jpeg *.png *.bmp *.tiff *.dxf *.cad *.svg *.plt)</source>
        <translation>Archivos de imagen (*.jpg *.jpeg *.png *.bmp *.tiff *.dxf *.cad *.svg *.plt)</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.obj *.glb *.ply)</source>
        <translation>Archivos de modelo 3D (*.stl *.obj *.glb *.ply)</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>打开浮雕文件</source>
        <translation>Abrir archivo de relieve</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>不支持的文件格式：%1</source>
        <translation>Formato de archivo no admitido: %1</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法保存工程文件：%1</source>
        <translation>No se puede guardar el archivo de proyecto: %1</translation>
    </message>
    <message>
        <source>另存为浮雕工程</source>
        <translation>Guardar proyecto de relieve como</translation>
    </message>
    <message>
        <source>浮雕工程文件 (*.reliefproj)</source>
        <translation>Archivos de proyecto de relieve (*.reliefproj)</translation>
    </message>
    <message>
        <source>打开浮雕工程</source>
        <translation>Abrir proyecto de relieve</translation>
    </message>
    <message>
        <source>无法打开工程文件：%1</source>
        <translation>No se puede abrir el archivo de proyecto: %1</translation>
    </message>
    <message>
        <source>工程文件格式错误</source>
        <translation>El archivo de proyecto tiene un formato incorrecto</translation>
    </message>
    <message>
        <source>浮雕文件不存在：
%1

是否继续加载工程？（参数将保留，但无法显示模型/图片）</source>
        <translation>El archivo de relieve no existe:
%1

¿Cargar el proyecto de todos modos? (Los parámetros se conservan, pero no se puede mostrar el modelo o la imagen)</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Fibra</translation>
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
        <translation>Luz azul</translation>
    </message>
    <message>
        <source>CO2(二氧化碳)</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>外部光源</source>
        <translation>Fuente externa</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Error al enviar los datos</translation>
    </message>
    <message>
        <source>请先检查设备连接!</source>
        <translation>¡Compruebe primero la conexión del dispositivo!</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Generando datos láser</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Enviando datos láser</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Conectando a la red, espere...</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Red reconectada; inténtelo de nuevo</translation>
    </message>
    <message>
        <source>正在标刻...</source>
        <translation>Marcando...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Previsualizando</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>浮雕工程：</source>
        <translation>Proyecto de relieve:</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>浮雕文件：</source>
        <translation>Archivo de relieve:</translation>
    </message>
    <message>
        <source>纹理图像</source>
        <translation>Imagen de textura</translation>
    </message>
    <message>
        <source>移动z轴(mm)</source>
        <translation>Mover eje Z (mm)</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>对象属性</source>
        <translation>Propiedades del objeto</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Fuente láser</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>层数</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Tipo de relleno</translation>
    </message>
    <message>
        <source>图像宽度(mm)</source>
        <translation>Ancho de imagen (mm)</translation>
    </message>
    <message>
        <source>图像高度(mm)</source>
        <translation>Alto de imagen (mm)</translation>
    </message>
    <message>
        <source>步进深度(mm)</source>
        <translation>Profundidad de paso (mm)</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>Pasadas por capa</translation>
    </message>
    <message>
        <source>步进填充角度</source>
        <translation>Ángulo de relleno por paso</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>上下边距(mm)</source>
        <translation>Margen superior/inferior (mm)</translation>
    </message>
    <message>
        <source>左右边距(mm)</source>
        <translation>Margen izquierdo/derecho (mm)</translation>
    </message>
    <message>
        <source>标刻参数</source>
        <translation>Parámetros de marcado</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frecuencia (kHz)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potencia (%)</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Velocidad (mm/s)</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Ancho de pulso</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>模型缩放倍数</source>
        <translation>Escala del modelo</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>标刻</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>对焦</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>模型最长边 %1 mm，已按比例 %2 缩放到 %3 mm；如需原尺寸，请把模型比例改为 1</source>
        <translation>El lado más largo del modelo (%1 mm) se escaló por %2 a %3 mm; para su tamaño original ponga la escala del modelo en 1</translation>
    </message>
    <message>
        <source>请先加载模型或图像</source>
        <translation>Cargue primero un modelo o una imagen</translation>
    </message>
    <message>
        <source>请先加载图像</source>
        <translation>Cargue primero una imagen</translation>
    </message>
    <message>
        <source>数据生成失败</source>
        <translation>Error al generar los datos</translation>
    </message>
    <message>
        <source>（控制器未上报Z轴最小、最大坐标 $M210/$M211，按 %1 mm 计）</source>
        <translation> (el controlador no informa las coordenadas mínima y máxima del eje Z $M210/$M211; se toman %1 mm)</translation>
    </message>
    <message>
        <source>%1 为 %2，但控制器未上报Z轴导程或每转脉冲数（%3），无法换算为Z轴的移动</source>
        <translation>%1 es %2, pero el controlador no informa el paso del eje Z ni los pulsos por vuelta (%3); no se puede convertir en un movimiento del eje Z</translation>
    </message>
    <message>
        <source>%1 为 %2：%3 次层间下降共 %4 mm，超过Z轴行程 %5 mm</source>
        <translation>%1 es %2: %3 descensos entre capas suman %4 mm, más que el recorrido del eje Z de %5 mm</translation>
    </message>
    <message>
        <source>无法保存浮雕快照 %1</source>
        <translation>No se pudo guardar la instantánea del relieve %1</translation>
    </message>
    <message>
        <source>无法打开图片 %1：%2</source>
        <translation>No se pudo abrir la imagen %1: %2</translation>
    </message>
    <message>
        <source>未能生成模型的浮雕图像：%1</source>
        <translation>No se pudo crear la imagen de relieve del modelo: %1</translation>
    </message>
    <message>
        <source>无法读取图片 %1：%2</source>
        <translation>No se pudo leer la imagen %1: %2</translation>
    </message>
    <message>
        <source>%1：控制器的脉宽表中没有 %2 ns（可选：%3 ns）</source>
        <translation>%1: la tabla de anchos de pulso del controlador no incluye %2 ns (disponibles: %3 ns)</translation>
    </message>
    <message>
        <source>%1为 %2、%3为 %4 mm、%5为 %6 时，Z轴共下降 %7 mm（%8 次层间下降），超过Z轴行程 %9 mm</source>
        <translation>Con %1 %2, %3 %4 mm y %5 %6 el eje Z desciende %7 mm en total (%8 descensos entre capas), más que su recorrido de %9 mm</translation>
    </message>
    <message>
        <source>（该图片的灰度范围实际分为 %1 层）</source>
        <translation> (la gama de grises de esta imagen da en realidad %1 capas)</translation>
    </message>
</context>
<context>
    <name>RollerAxis</name>
    <message>
        <source>滚轴</source>
        <translation>Rodillo</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Sentido de marcha</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Invertir sentido</translation>
    </message>
    <message>
        <source>电机摆向</source>
        <translation>Sentido del motor</translation>
    </message>
    <message>
        <source>横着放</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>竖着放</source>
        <translation>Vertical</translation>
    </message>
</context>
<context>
    <name>ShortcutToolbar</name>
    <message>
        <source>新建</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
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
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>群组</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>解散</source>
        <translation>Desagrupar</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>分离</source>
        <translation>Separar</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Alinear</translation>
    </message>
    <message>
        <source>垂直分布</source>
        <translation>Distribuir V</translation>
    </message>
    <message>
        <source>水平分布</source>
        <translation>Distribuir H</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Reflejar</translation>
    </message>
    <message>
        <source>手动更新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>裁剪图像</source>
        <translation>Recortar imagen</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>水平中心对齐</source>
        <translation>Alinear centros horizontales</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>上对齐</source>
        <translation>Alinear arriba</translation>
    </message>
    <message>
        <source>垂直中心对齐</source>
        <translation>Alinear centros verticales</translation>
    </message>
    <message>
        <source>下对齐</source>
        <translation>Alinear abajo</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>垂直间距分布</source>
        <translation>Distribuir espacios verticales</translation>
    </message>
    <message>
        <source>垂直中心分布</source>
        <translation>Distribuir centros verticales</translation>
    </message>
    <message>
        <source>水平间距分布</source>
        <translation>Distribuir espacios horizontales</translation>
    </message>
    <message>
        <source>水平中心分布</source>
        <translation>Distribuir centros horizontales</translation>
    </message>
    <message>
        <source>打开工程</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>工程已成功打开</source>
        <translation>Proyecto abierto</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法打开工程文件</source>
        <translation>No se puede abrir el archivo de proyecto</translation>
    </message>
</context>
<context>
    <name>SpotResultWindow</name>
    <message>
        <source>红蓝光点检测结果</source>
        <translation>Resultado de detección de puntos rojo y azul</translation>
    </message>
    <message>
        <source>注：图像已缩放以适应屏幕显示</source>
        <translation>Nota: la imagen se ha escalado para ajustarse a la pantalla</translation>
    </message>
    <message>
        <source>红蓝点间距: %1 像素</source>
        <translation>Distancia entre puntos rojo y azul: %1 píxeles</translation>
    </message>
</context>
<context>
    <name>SystemSettingWidget</name>
    <message>
        <source>打码完成后自动更新数据</source>
        <translation>Actualizar datos tras cada marcado</translation>
    </message>
    <message>
        <source>自动发送数据</source>
        <translation>Enviar datos automáticamente</translation>
    </message>
    <message>
        <source>发送数据后不自动打标</source>
        <translation>No marcar automáticamente tras enviar</translation>
    </message>
    <message>
        <source>红光连续模式</source>
        <translation>Luz roja continua</translation>
    </message>
    <message>
        <source>旋转轴预览单线模式</source>
        <translation>Vista previa del eje rotativo en línea simple</translation>
    </message>
    <message>
        <source>显示轮廓</source>
        <translation>Mostrar contornos</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Mostrar cuadrícula</translation>
    </message>
    <message>
        <source>显示辅助线</source>
        <translation>Mostrar guías</translation>
    </message>
    <message>
        <source>关闭自动弹出对象属性框</source>
        <translation>No abrir automáticamente las propiedades del objeto</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Configuración del sistema</translation>
    </message>
</context>
<context>
    <name>TextElementsWidget</name>
    <message>
        <source>年</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>时</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>开始打码重置流水号数</source>
        <translation>Reiniciar número de serie al empezar</translation>
    </message>
    <message>
        <source>最小序号</source>
        <translation>Número mínimo</translation>
    </message>
    <message>
        <source>最大序号</source>
        <translation>Número máximo</translation>
    </message>
    <message>
        <source>当前序号</source>
        <translation>Número actual</translation>
    </message>
    <message>
        <source>序号步进</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>序号位数</source>
        <translation>Dígitos</translation>
    </message>
    <message>
        <source>补位序号</source>
        <translation>Rellenar con ceros</translation>
    </message>
    <message>
        <source>序号打印次数</source>
        <translation>Marcas por número</translation>
    </message>
    <message>
        <source>当前流水号数</source>
        <translation>Número de serie actual</translation>
    </message>
    <message>
        <source>序号转化为进制</source>
        <translation>Base numérica</translation>
    </message>
    <message>
        <source>将前置0去除(0043-&gt;43)</source>
        <translation>Quitar ceros a la izquierda (0043-&gt;43)</translation>
    </message>
    <message>
        <source>达到最小或最大后自动循环</source>
        <translation>Volver a empezar al llegar al mínimo o máximo</translation>
    </message>
    <message>
        <source>开启切刀信号输出(打标完成后将启动输出，信号输出时长和延时输出时间可在IO页面配置)</source>
        <translation>Salida de señal de cuchilla (tras el marcado; su duración y retardo se ajustan en la página de E/S)</translation>
    </message>
    <message>
        <source>每隔几个输出一次</source>
        <translation>Salida cada n</translation>
    </message>
    <message>
        <source>提前输出几个</source>
        <translation>Salida n antes</translation>
    </message>
    <message>
        <source>延后输出几个</source>
        <translation>Salida n después</translation>
    </message>
    <message>
        <source>结束系列号提前：</source>
        <translation>Fin de serie anticipado:</translation>
    </message>
    <message>
        <source>比如：隔5提前一个，将在第4,9,14...输出信号；隔5延后 1个，将在第6,11,16...输出信号</source>
        <translation>Por ejemplo: cada 5, uno antes da la señal en 4, 9, 14...; cada 5, uno después la da en 6, 11, 16...</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>分隔符</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>现有格式列表</source>
        <translation>Formatos</translation>
    </message>
    <message>
        <source>年-偏移</source>
        <translation>Año - desplazamiento</translation>
    </message>
    <message>
        <source>月-偏移</source>
        <translation>Mes - desplazamiento</translation>
    </message>
    <message>
        <source>日-偏移</source>
        <translation>Día - desplazamiento</translation>
    </message>
    <message>
        <source>小时-偏移</source>
        <translation>Hora - desplazamiento</translation>
    </message>
    <message>
        <source>分钟-偏移</source>
        <translation>Minuto - desplazamiento</translation>
    </message>
    <message>
        <source>秒-偏移</source>
        <translation>Segundo - desplazamiento</translation>
    </message>
    <message>
        <source>使用自定义映射表</source>
        <translation>Usar tabla de correspondencia propia</translation>
    </message>
    <message>
        <source>设置自定义对应映射表</source>
        <translation>Definir tabla de correspondencia propia</translation>
    </message>
    <message>
        <source>以生产当天日期(可变)</source>
        <translation>Fecha de producción (variable)</translation>
    </message>
    <message>
        <source>以设置当前日期(不变)</source>
        <translation>Fecha fijada ahora (fija)</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>自定义日期</source>
        <translation>Fecha personalizada</translation>
    </message>
    <message>
        <source>启用循环</source>
        <translation>Repetir en bucle</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>文件路径:</source>
        <translation>Ruta del archivo:</translation>
    </message>
    <message>
        <source>当前行</source>
        <translation>Fila actual</translation>
    </message>
    <message>
        <source>从第0行开始</source>
        <translation>Empezar en la fila 0</translation>
    </message>
    <message>
        <source>当前列</source>
        <translation>Columna actual</translation>
    </message>
    <message>
        <source>从第0列开始</source>
        <translation>Empezar en la columna 0</translation>
    </message>
    <message>
        <source>开始打码重置</source>
        <translation>Reiniciar al empezar</translation>
    </message>
    <message>
        <source>重复次数</source>
        <translation>Repeticiones</translation>
    </message>
    <message>
        <source>当前重复</source>
        <translation>Repetición actual</translation>
    </message>
    <message>
        <source>内容：</source>
        <translation>Contenido:</translation>
    </message>
    <message>
        <source>目前行</source>
        <translation>Fila ahora</translation>
    </message>
    <message>
        <source>索引</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Texto fijo</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>网络通讯</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>确定(O)</source>
        <translation>Aceptar (O)</translation>
    </message>
    <message>
        <source>取消(C)</source>
        <translation>Cancelar (C)</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>变量文本</source>
        <translation>Texto variable</translation>
    </message>
    <message>
        <source>请先打开一个数据文件。</source>
        <translation>Abra primero un archivo de datos.</translation>
    </message>
    <message>
        <source>最小序号 %1 大于最大序号 %2</source>
        <translation>El número mínimo %1 es mayor que el número máximo %2</translation>
    </message>
</context>
<context>
    <name>TolvicWidget</name>
    <message>
        <source>TolvicWidget</source>
        <translation>TolvicWidget</translation>
    </message>
    <message>
        <source>border:1px solid grey;</source>
        <translation>border:1px solid grey;</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>添加对象</source>
        <translation>Añadir objeto</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ayuda</translation>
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
        <source>填充</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>系统参数</source>
        <translation>Parámetros del sistema</translation>
    </message>
    <message>
        <source>显隐对象列表栏</source>
        <translation>Mostrar/ocultar lista de objetos</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>窗口缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>平移</source>
        <translation>Desplazar</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Pegar</translation>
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
        <source>分离对象</source>
        <translation>Separar objeto</translation>
    </message>
    <message>
        <source>群组</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>分离群组</source>
        <translation>Desagrupar</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>原始大小</source>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>显示标尺</source>
        <translation>Mostrar regla</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Mostrar cuadrícula</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polilínea</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Rectángulo redondeado</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Texto fijo</translation>
    </message>
    <message>
        <source>位图</source>
        <translation>Mapa de bits</translation>
    </message>
    <message>
        <source>矢量图</source>
        <translation>Imagen vectorial</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Código 2D</translation>
    </message>
    <message>
        <source>组合对象</source>
        <translation>Combinar objetos</translation>
    </message>
    <message>
        <source>矩阵</source>
        <translation>Matriz</translation>
    </message>
    <message>
        <source>对齐方式</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>网络通讯</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>串口通信</source>
        <translation>Puerto serie</translation>
    </message>
    <message>
        <source>喷码参数</source>
        <translation>Parámetros de marcado</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Configuración del sistema</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Restablecer valores de fábrica</translation>
    </message>
    <message>
        <source>功率映射</source>
        <translation>Correspondencia de potencia</translation>
    </message>
    <message>
        <source>CO2-预电离</source>
        <translation>CO2 - preionización</translation>
    </message>
    <message>
        <source>YAG-信号反向，PWM反向</source>
        <translation>YAG - señal invertida, PWM invertido</translation>
    </message>
    <message>
        <source>FIBER,激光器报警引脚配置</source>
        <translation>FIBER - pines de alarma del láser</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>葡萄牙</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>西班牙</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>sda</source>
        <translation>sda</translation>
    </message>
    <message>
        <source>显示辅助线</source>
        <translation>Mostrar guías</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>升级固件</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>设备配置</source>
        <translation>Configuración del dispositivo</translation>
    </message>
    <message>
        <source>矫正</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>激光器</source>
        <translation>Láser</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>材料测试</source>
        <translation>Prueba de material</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>材料库</source>
        <translation>Biblioteca de materiales</translation>
    </message>
    <message>
        <source>导出日志</source>
        <translation>Exportar registros</translation>
    </message>
    <message>
        <source>矫正偏移</source>
        <translation>Corrección de desplazamiento</translation>
    </message>
    <message>
        <source>流水线移动...</source>
        <translation>Transportador en movimiento...</translation>
    </message>
    <message>
        <source>标刻设置</source>
        <translation>Marcado</translation>
    </message>
    <message>
        <source>对象列表</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>发送预览数据</source>
        <translation>Enviar datos de vista previa</translation>
    </message>
    <message>
        <source>预览(F1)</source>
        <translation>Vista previa (F1)</translation>
    </message>
    <message>
        <source>生成加工数据</source>
        <translation>Generar datos de trabajo</translation>
    </message>
    <message>
        <source>开始加工(F2)</source>
        <translation>Iniciar (F2)</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>没有对象被选取</source>
        <translation>No hay ningún objeto seleccionado</translation>
    </message>
    <message>
        <source>坐标</source>
        <translation>Coordenadas</translation>
    </message>
    <message>
        <source>网格:关</source>
        <translation>Cuadrícula: desact.</translation>
    </message>
    <message>
        <source>辅助线:关</source>
        <translation>Línea auxiliar: desact.</translation>
    </message>
    <message>
        <source>网格: 开</source>
        <translation>Cuadrícula: act.</translation>
    </message>
    <message>
        <source>网格: 关</source>
        <translation>Cuadrícula: desact.</translation>
    </message>
    <message>
        <source>辅助线: 开</source>
        <translation>Línea auxiliar: act.</translation>
    </message>
    <message>
        <source>辅助线: 关</source>
        <translation>Línea auxiliar: desact.</translation>
    </message>
    <message>
        <source>对象被选取</source>
        <translation>Objeto seleccionado</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>语言切换</source>
        <translation>Cambiar idioma</translation>
    </message>
    <message>
        <source>确定要切换到 %1 吗？
应用将在重启后使用新语言。</source>
        <translation>¿Cambiar a %1?
La aplicación usará el nuevo idioma tras reiniciarse.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>重启应用</source>
        <translation>Reiniciar la aplicación</translation>
    </message>
    <message>
        <source>语言设置已保存。请重启应用使更改生效。</source>
        <translation>Se ha guardado el idioma. Reinicie la aplicación para aplicarlo.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>El láser no está conectado; ¡compruébelo e inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>矫正偏移设置</source>
        <translation>Corrección de desplazamiento</translation>
    </message>
    <message>
        <source>毫米 (mm)</source>
        <translation>Milímetros (mm)</translation>
    </message>
    <message>
        <source>像素 (px)</source>
        <translation>Píxeles (px)</translation>
    </message>
    <message>
        <source>X 方向偏移:</source>
        <translation>Desplazamiento X:</translation>
    </message>
    <message>
        <source>Y 方向偏移:</source>
        <translation>Desplazamiento Y:</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>测试图形未发送</source>
        <translation>Patrón de prueba no enviado</translation>
    </message>
    <message>
        <source>“%1”未发送：与设备的数据连接已断开，重新连接 4 秒后仍未恢复。
请检查设备的连接后再试。</source>
        <translation>«%1» no se envió: la conexión de datos con el dispositivo está caída y no se recuperó 4 segundos después de reconectar.
Compruebe la conexión del dispositivo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>81个圆</source>
        <translation>81 círculos</translation>
    </message>
    <message>
        <source>9个圆</source>
        <translation>9 círculos</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frecuencia (kHz)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>X 方向偏移</source>
        <translation>Desplazamiento en X</translation>
    </message>
    <message>
        <source>Y 方向偏移</source>
        <translation>Desplazamiento en Y</translation>
    </message>
</context>
<context>
    <name>TopPropertyBar</name>
    <message>
        <source>填充</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>阵列</source>
        <translation>Matriz</translation>
    </message>
    <message>
        <source>轮廓</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>视觉对焦</source>
        <translation>Enfoque por visión</translation>
    </message>
    <message>
        <source>检测失败</source>
        <translation>Error de detección</translation>
    </message>
    <message>
        <source>未能检测到红蓝光点</source>
        <translation>No se detectaron los puntos de luz roja y azul</translation>
    </message>
    <message>
        <source>当前厚度值不能小于0</source>
        <translation>El grosor actual no puede ser menor que 0</translation>
    </message>
    <message>
        <source>没有识别到两个点</source>
        <translation>No se reconocieron los dos puntos</translation>
    </message>
</context>
<context>
    <name>UnsavedProject</name>
    <message>
        <source>保存更改</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>当前工程有未保存的更改，是否保存？</source>
        <translation>El proyecto actual tiene cambios sin guardar. ¿Desea guardarlos?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>UserInfoPopup</name>
    <message>
        <source>账户：</source>
        <translation>Cuenta:</translation>
    </message>
    <message>
        <source>昵称：</source>
        <translation>Apodo:</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>账户：%1</source>
        <translation>Cuenta: %1</translation>
    </message>
    <message>
        <source>昵称：%1</source>
        <translation>Apodo: %1</translation>
    </message>
    <message>
        <source>邮箱：%1</source>
        <translation>Correo: %1</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Sin definir</translation>
    </message>
</context>
<context>
    <name>VarTextDataCache</name>
    <message>
        <source>文件 %1 不存在</source>
        <translation>El archivo %1 no existe.</translation>
    </message>
    <message>
        <source>文件 %1 不是文本、CSV 或 XLSX 文件</source>
        <translation>El archivo %1 no es un archivo de texto, CSV o XLSX.</translation>
    </message>
    <message>
        <source>无法读取文件 %1：%2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>VariableTextWidget</name>
    <message>
        <source>增加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>前移</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>后移</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>换行</source>
        <translation>Salto de línea</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>阵列</source>
        <translation>Matriz</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>时间:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>固定文本:</source>
        <translation>Texto fijo:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>日期:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>文件读取:</source>
        <translation>Desde archivo:</translation>
    </message>
    <message>
        <source>随机码:</source>
        <translation>Código aleatorio:</translation>
    </message>
    <message>
        <source>系统变量:</source>
        <translation>Variable del sistema:</translation>
    </message>
    <message>
        <source>跳变:</source>
        <translation>Salto:</translation>
    </message>
    <message>
        <source>网络变量:</source>
        <translation>Variable de red:</translation>
    </message>
    <message>
        <source>扫描码:</source>
        <translation>Código leído:</translation>
    </message>
    <message>
        <source>TCP变量:</source>
        <translation>Variable TCP:</translation>
    </message>
    <message>
        <source>自定义输入:</source>
        <translation>Entrada personalizada:</translation>
    </message>
    <message>
        <source>HTTP变量:</source>
        <translation>Variable HTTP:</translation>
    </message>
    <message>
        <source>未知类型:</source>
        <translation>Tipo desconocido:</translation>
    </message>
</context>
<context>
    <name>VisionConfig</name>
    <message>
        <source>视觉配置</source>
        <translation>Configuración de visión</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>图像分辨率</source>
        <translation>Resolución de imagen</translation>
    </message>
    <message>
        <source>相机曝光</source>
        <translation>Exposición de la cámara</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Luz auxiliar</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>测试灯光</source>
        <translation>Probar luces</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>无可用相机设备</source>
        <translation>No hay ninguna cámara disponible</translation>
    </message>
</context>
<context>
    <name>VisualAutoFocus</name>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>红点检测调试窗口</source>
        <translation>Detección de punto rojo (depuración)</translation>
    </message>
</context>
<context>
    <name>WaitForTheLoading</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>WifiConfig</name>
    <message>
        <source>WIFI配置</source>
        <translation>Configuración WiFi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>AP模式</source>
        <translation>Modo AP</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>SSID和密码不能包含“:”或控制字符</source>
        <translation>El SSID y la contraseña no pueden contener &quot;:&quot; ni caracteres de control</translation>
    </message>
    <message>
        <source>WiFi配置未发送</source>
        <translation>La configuración Wi-Fi no se ha enviado</translation>
    </message>
    <message>
        <source>未连接控制器，请先连接设备</source>
        <translation>No hay ningún controlador conectado. Conecte primero un dispositivo</translation>
    </message>
    <message>
        <source>SSID不能为空</source>
        <translation>El SSID no puede estar vacío</translation>
    </message>
</context>
<context>
    <name>ZAxisWidget</name>
    <message>
        <source>Z轴</source>
        <translation>Eje Z</translation>
    </message>
    <message>
        <source>待机使能</source>
        <translation>Espera</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Sentido de marcha</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Invertir sentido</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>回零使能</source>
        <translation>Búsqueda de origen</translation>
    </message>
    <message>
        <source>激光测距</source>
        <translation>Medidor láser de distancia</translation>
    </message>
    <message>
        <source>回零反转</source>
        <translation>Invertir búsqueda de origen</translation>
    </message>
</context>
<context>
    <name>stl3DModelWidget</name>
    <message>
        <source>光纤</source>
        <translation>Fibra</translation>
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
        <translation>Luz azul</translation>
    </message>
    <message>
        <source>CO2(二氧化碳)</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>外部光源</source>
        <translation>Fuente externa</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>3D内雕</source>
        <translation>Grabado interno 3D</translation>
    </message>
    <message>
        <source>打开3D文件</source>
        <translation>Abrir archivo 3D</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.obj *.glb *.ply);;所有文件 (*)</source>
        <translation>Archivos de modelo 3D (*.stl *.obj *.glb *.ply);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>正在提取轮廓</source>
        <translation>Extrayendo contornos</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Error al enviar los datos</translation>
    </message>
    <message>
        <source>没有提取到轮廓</source>
        <translation>No se extrajo ningún contorno</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Generando datos láser</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Enviando datos láser</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Conectando a la red, espere...</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Red reconectada; inténtelo de nuevo</translation>
    </message>
    <message>
        <source>正在标刻...</source>
        <translation>Marcando...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Previsualizando</translation>
    </message>
    <message>
        <source>数据生成失败</source>
        <translation>Error al generar los datos</translation>
    </message>
    <message>
        <source>订单详情</source>
        <translation>Detalles del pedido</translation>
    </message>
    <message>
        <source>字段</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>订单ID</source>
        <translation>ID del pedido</translation>
    </message>
    <message>
        <source>订单编号</source>
        <translation>Número de pedido</translation>
    </message>
    <message>
        <source>支付用户</source>
        <translation>Pagado por</translation>
    </message>
    <message>
        <source>支付状态</source>
        <translation>Estado del pago</translation>
    </message>
    <message>
        <source>支付方式</source>
        <translation>Método de pago</translation>
    </message>
    <message>
        <source>已上传%1张图片</source>
        <translation>%1 imágenes subidas</translation>
    </message>
    <message>
        <source>已生成%1张图片</source>
        <translation>%1 imágenes generadas</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>组%1 → 文件%2 : %3</source>
        <translation>Grupo %1 → archivo %2: %3</translation>
    </message>
    <message>
        <source>无上传图片</source>
        <translation>No hay imagen subida</translation>
    </message>
    <message>
        <source>下载当前选中图片</source>
        <translation>Descargar la imagen seleccionada</translation>
    </message>
    <message>
        <source>无生成图片</source>
        <translation>No hay imagen generada</translation>
    </message>
    <message>
        <source>没有可下载的生成图片！</source>
        <translation>¡No hay ninguna imagen generada para descargar!</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.bmp)</source>
        <translation>Imágenes (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>保存图片失败！</source>
        <translation>¡No se pudo guardar la imagen!</translation>
    </message>
    <message>
        <source>图片已保存至: %1</source>
        <translation>Imagen guardada en: %1</translation>
    </message>
    <message>
        <source>订单列表</source>
        <translation>Lista de pedidos</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>页码:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>每页条数:</source>
        <translation>Por página:</translation>
    </message>
    <message>
        <source>开始时间:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>结束时间:</source>
        <translation>Hora de fin:</translation>
    </message>
    <message>
        <source>第 %1 页 / %2 条</source>
        <translation>Página %1 / %2 pedidos</translation>
    </message>
    <message>
        <source>支付金额（元）</source>
        <translation>Importe (CNY)</translation>
    </message>
    <message>
        <source>用户ID</source>
        <translation>ID de usuario</translation>
    </message>
    <message>
        <source>更新时间</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>图片转2.5D图像</source>
        <translation>Imagen a imagen 2.5D</translation>
    </message>
    <message>
        <source>3D内雕打标入口</source>
        <translation>Grabado interno 3D</translation>
    </message>
    <message>
        <source>用户登录</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>请输入登录账号</source>
        <translation>Introduzca su cuenta</translation>
    </message>
    <message>
        <source>请输入登录密码</source>
        <translation>Introduzca su contraseña</translation>
    </message>
    <message>
        <source>记住我</source>
        <translation>Recordarme</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>¿Olvidó la contraseña?</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>用户注册</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>账号：</source>
        <translation>Cuenta:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>请输入注册账号（唯一）</source>
        <translation>Introduzca un nombre de cuenta (único)</translation>
    </message>
    <message>
        <source>请输入注册密码</source>
        <translation>Introduzca una contraseña</translation>
    </message>
    <message>
        <source>请确认注册密码</source>
        <translation>Confirme la contraseña</translation>
    </message>
    <message>
        <source>请输入昵称（可选）</source>
        <translation>Apodo (opcional)</translation>
    </message>
    <message>
        <source>请输入手机号（可选）</source>
        <translation>Teléfono (opcional)</translation>
    </message>
    <message>
        <source>注册账号：</source>
        <translation>Cuenta:</translation>
    </message>
    <message>
        <source>注册密码：</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>Confirmar contraseña:</translation>
    </message>
    <message>
        <source>用户昵称：</source>
        <translation>Apodo:</translation>
    </message>
    <message>
        <source>手机号码：</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>完成注册</source>
        <translation>Registrarse</translation>
    </message>
    <message>
        <source>已有账号，登录</source>
        <translation>¿Ya tiene cuenta? Inicie sesión</translation>
    </message>
    <message>
        <source>订单操作</source>
        <translation>Pedidos</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <source>创建订单</source>
        <translation>Crear pedido</translation>
    </message>
    <message>
        <source>获取订单列表</source>
        <translation>Obtener lista de pedidos</translation>
    </message>
    <message>
        <source>上传进度：</source>
        <translation>Progreso de subida:</translation>
    </message>
    <message>
        <source>支付二维码+文件下载</source>
        <translation>Código QR de pago + descarga de archivos</translation>
    </message>
    <message>
        <source>创建订单后自动填充，或手动输入已有订单ID</source>
        <translation>Se rellena al crear un pedido, o introduzca el ID de un pedido existente</translation>
    </message>
    <message>
        <source>当前订单ID：</source>
        <translation>ID del pedido actual:</translation>
    </message>
    <message>
        <source>获取微信支付二维码</source>
        <translation>Obtener código QR de WeChat Pay</translation>
    </message>
    <message>
        <source>二维码区域</source>
        <translation>Área del código QR</translation>
    </message>
    <message>
        <source>接口调用日志</source>
        <translation>Registro de solicitudes</translation>
    </message>
    <message>
        <source>弹窗查询：页码=%1 每页=%2 开始=%3 结束=%4</source>
        <translation>Consulta: página=%1 por página=%2 desde=%3 hasta=%4</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>账号、密码不能为空!</source>
        <translation>¡La cuenta y la contraseña son obligatorias!</translation>
    </message>
    <message>
        <source>发起请求：登录，账号：%1</source>
        <translation>Solicitud: inicio de sesión, cuenta: %1</translation>
    </message>
    <message>
        <source>两次输入的密码不一致!</source>
        <translation>¡Las dos contraseñas no coinciden!</translation>
    </message>
    <message>
        <source>发起请求：注册，账号：%1</source>
        <translation>Solicitud: registro, cuenta: %1</translation>
    </message>
    <message>
        <source>图片文件 (%1)</source>
        <translation>Archivos de imagen (%1)</translation>
    </message>
    <message>
        <source>选择的文件不是真实图片，请重新选择!</source>
        <translation>El archivo elegido no es una imagen; ¡elija otro!</translation>
    </message>
    <message>
        <source>已选择图片：%1</source>
        <translation>Imagen elegida: %1</translation>
    </message>
    <message>
        <source>发起请求：创建订单，支付金额：%1</source>
        <translation>Solicitud: crear pedido, importe: %1</translation>
    </message>
    <message>
        <source>订单ID不能为空!</source>
        <translation>¡El ID del pedido está vacío!</translation>
    </message>
    <message>
        <source>发起请求：获取微信支付二维码，订单ID：%1</source>
        <translation>Solicitud: código QR de WeChat Pay, ID del pedido: %1</translation>
    </message>
    <message>
        <source>下载生成图片成功: %1</source>
        <translation>Imagen generada descargada: %1</translation>
    </message>
    <message>
        <source>接口 [%1] 调用失败：%2</source>
        <translation>La llamada [%1] falló: %2</translation>
    </message>
    <message>
        <source>=== 注册成功!可使用新账号登录 ===</source>
        <translation>=== ¡Registro completado! Inicie sesión con la nueva cuenta ===</translation>
    </message>
    <message>
        <source>注册成功!请使用新账号登录~</source>
        <translation>¡Registro completado! Inicie sesión con la nueva cuenta</translation>
    </message>
    <message>
        <source>=== 订单详情获取成功 ===</source>
        <translation>=== Detalles del pedido recibidos ===</translation>
    </message>
    <message>
        <source>=== 订单列表获取成功，共%1条订单 ===</source>
        <translation>=== Lista de pedidos recibida: %1 pedidos ===</translation>
    </message>
    <message>
        <source>=== 订单列表为空 ===</source>
        <translation>=== La lista de pedidos está vacía ===</translation>
    </message>
    <message>
        <source>=== 微信支付二维码生成成功 ===</source>
        <translation>=== Código QR de WeChat Pay creado ===</translation>
    </message>
    <message>
        <source>=== 登录成功 ===</source>
        <translation>=== Sesión iniciada ===</translation>
    </message>
    <message>
        <source>登录成功!</source>
        <translation>¡Sesión iniciada!</translation>
    </message>
    <message>
        <source>=== 登出成功 ===</source>
        <translation>=== Sesión cerrada ===</translation>
    </message>
    <message>
        <source>登出成功!</source>
        <translation>¡Sesión cerrada!</translation>
    </message>
    <message>
        <source>=== 订单创建成功，订单ID：%1 ===</source>
        <translation>=== Pedido creado, ID del pedido: %1 ===</translation>
    </message>
    <message>
        <source>订单创建完成!</source>
        <translation>¡Pedido creado!</translation>
    </message>
    <message>
        <source>未登录</source>
        <translation>Sesión no iniciada</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>内雕文件：</source>
        <translation>Archivo de grabado interno:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Fuente láser</translation>
    </message>
    <message>
        <source>纹理图像</source>
        <translation>Imagen de textura</translation>
    </message>
    <message>
        <source>移动z轴(mm)</source>
        <translation>Mover eje Z (mm)</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>图像转换</source>
        <translation>Conversión de imagen</translation>
    </message>
    <message>
        <source>图片转2.5D图</source>
        <translation>Imagen a 2.5D</translation>
    </message>
    <message>
        <source>标刻完成恢复轴位置</source>
        <translation>Devolver el eje tras marcar</translation>
    </message>
    <message>
        <source>位移XYZ(mm)</source>
        <translation>Mover XYZ (mm)</translation>
    </message>
    <message>
        <source>等比缩放</source>
        <translation>Escala uniforme</translation>
    </message>
    <message>
        <source>模型尺寸(mm)</source>
        <translation>Tamaño del modelo (mm)</translation>
    </message>
    <message>
        <source>点云</source>
        <translation>Nube de puntos</translation>
    </message>
    <message>
        <source>XY间距(mm)</source>
        <translation>Separación XY (mm)</translation>
    </message>
    <message>
        <source>XY最大间距(mm)</source>
        <translation>Separación XY máx. (mm)</translation>
    </message>
    <message>
        <source>Z间距(mm)</source>
        <translation>Separación Z (mm)</translation>
    </message>
    <message>
        <source>层数</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>标刻次数</source>
        <translation>Pasadas</translation>
    </message>
    <message>
        <source>折射率：</source>
        <translation>Índice de refracción:</translation>
    </message>
    <message>
        <source>水晶</source>
        <translation>Cristal</translation>
    </message>
    <message>
        <source>尺寸XYZ(mm)</source>
        <translation>Tamaño XYZ (mm)</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>隐藏水晶显示</source>
        <translation>Ocultar cristal</translation>
    </message>
    <message>
        <source>标刻</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>轴深度(mm)</source>
        <translation>Profundidad del eje (mm)</translation>
    </message>
    <message>
        <source>校正深度(mm)</source>
        <translation>Corrección de profundidad (mm)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frecuencia (kHz)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potencia (%)</translation>
    </message>
    <message>
        <source>打点延时</source>
        <translation>Retardo de punto</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>对焦</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>请先检查设备连接!</source>
        <translation>¡Compruebe primero la conexión del dispositivo!</translation>
    </message>
    <message>
        <source>控制器未上报Z轴升降参数（%1），无法计算层间移动</source>
        <translation>El controlador no informó los parámetros de elevación Z (%1); no se pueden calcular los movimientos entre capas</translation>
    </message>
    <message>
        <source>请先加载模型</source>
        <translation>Cargue primero un modelo</translation>
    </message>
    <message>
        <source>后视图</source>
        <translation>vista trasera</translation>
    </message>
    <message>
        <source>前视图</source>
        <translation>vista frontal</translation>
    </message>
    <message>
        <source>左视图</source>
        <translation>vista izquierda</translation>
    </message>
    <message>
        <source>右视图</source>
        <translation>vista derecha</translation>
    </message>
    <message>
        <source>底视图</source>
        <translation>vista inferior</translation>
    </message>
    <message>
        <source>上视图</source>
        <translation>vista superior</translation>
    </message>
    <message>
        <source>标刻方向：%1</source>
        <translation>Dirección de marcado: %1</translation>
    </message>
    <message>
        <source>按拖动后的视角倾斜切片，点击视图按钮恢复正视</source>
        <translation>cortes inclinados según la vista arrastrada; pulse un botón de vista para enderezarla</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
</context>
</TS>
