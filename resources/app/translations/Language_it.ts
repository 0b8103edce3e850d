<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>AdvParamFile</name>
    <message>
        <source>喷码速度(mm/s)</source>
        <translation>Velocità marcatura (mm/s)</translation>
    </message>
    <message>
        <source>跳转速度(mm/s)</source>
        <translation>Velocità salto (mm/s)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potenza (%)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenza (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Larghezza impulso (ns)</translation>
    </message>
    <message>
        <source>跳转延时(μs)</source>
        <translation>Ritardo salto (μs)</translation>
    </message>
    <message>
        <source>打点延时(μs)</source>
        <translation>Ritardo punto (μs)</translation>
    </message>
    <message>
        <source>喷码延时(μs)</source>
        <translation>Ritardo marcatura (μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>Ritardo angolo (μs)</translation>
    </message>
    <message>
        <source>开光延时(μs)</source>
        <translation>Ritardo accensione laser (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Ritardo spegnimento laser (μs)</translation>
    </message>
    <message>
        <source>当前笔号</source>
        <translation>Penna corrente</translation>
    </message>
    <message>
        <source>没有保存的默认值：%1</source>
        <translation>Nessun valore predefinito salvato: %1</translation>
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
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>修改默认标刻参数</source>
        <translation>Modifica parametri marcatura predefiniti</translation>
    </message>
    <message>
        <source>创建配置目录失败：</source>
        <translation>Impossibile creare la cartella delle impostazioni: </translation>
    </message>
    <message>
        <source>已创建配置目录：</source>
        <translation>Cartella impostazioni creata: </translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingWidget</name>
    <message>
        <source>图层</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>恢复默认值</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>修改默认值</source>
        <translation>Modifica predefiniti</translation>
    </message>
    <message>
        <source>当前笔号</source>
        <translation>Penna corrente</translation>
    </message>
    <message>
        <source>高级参数</source>
        <translation>Parametri avanzati</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>高级参数设置</source>
        <translation>Parametri avanzati</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>默认值未恢复：</source>
        <translation>Valori predefiniti non ripristinati:</translation>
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
        <translation>Avvia</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>老化时间：</source>
        <translation>Tempo di rodaggio:</translation>
    </message>
    <message>
        <source>剩余时间：</source>
        <translation>Tempo rimanente:</translation>
    </message>
    <message>
        <source>打标次数：</source>
        <translation>Numero marcature:</translation>
    </message>
</context>
<context>
    <name>AiConversion</name>
    <message>
        <source>转换超时或启动失败</source>
        <translation>La conversione è scaduta o non è partita</translation>
    </message>
    <message>
        <source>输入文件不存在: %1</source>
        <translation>File di input non trovato: %1</translation>
    </message>
    <message>
        <source>找不到 Ghostscript: %1</source>
        <translation>Ghostscript non trovato: %1</translation>
    </message>
    <message>
        <source>找不到 pdf2svg: %1</source>
        <translation>pdf2svg non trovato: %1</translation>
    </message>
    <message>
        <source>无法创建临时 PDF 文件</source>
        <translation>Impossibile creare il file PDF temporaneo</translation>
    </message>
    <message>
        <source>无法创建临时 SVG 文件</source>
        <translation>Impossibile creare il file SVG temporaneo</translation>
    </message>
    <message>
        <source>无法打开源文件: %1 (错误: %2)</source>
        <translation>Impossibile aprire il file sorgente: %1 (errore: %2)</translation>
    </message>
    <message>
        <source>无法创建目标文件: %1 (错误: %2)</source>
        <translation>Impossibile creare il file di destinazione: %1 (errore: %2)</translation>
    </message>
    <message>
        <source>Ghostscript 转换失败: %1</source>
        <translation>Conversione Ghostscript non riuscita: %1</translation>
    </message>
    <message>
        <source>pdf2svg 转换失败: %1</source>
        <translation>Conversione pdf2svg non riuscita: %1</translation>
    </message>
    <message>
        <source>生成的 SVG 文件无效或为空</source>
        <translation>Il file SVG generato non è valido o è vuoto</translation>
    </message>
    <message>
        <source>无法打开 SVG 文件: %1</source>
        <translation>Impossibile aprire il file SVG: %1</translation>
    </message>
    <message>
        <source>SVG 中没有找到路径数据</source>
        <translation>L&apos;SVG non contiene dati di percorso</translation>
    </message>
</context>
<context>
    <name>AmplifyWidget</name>
    <message>
        <source>扩幅</source>
        <translation>Estensione campo</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Direzione di marcia</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>导程校正计算</source>
        <translation>Correzione passo</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>视觉批量打标，每次识别定位打标完成后,传输带要移动的距离</source>
        <translation>Marcatura in serie con visione: distanza percorsa dal nastro dopo la marcatura di ogni pezzo riconosciuto</translation>
    </message>
    <message>
        <source>步进距离(mm)</source>
        <translation>Distanza passo (mm)</translation>
    </message>
    <message>
        <source>传输带当前向右走</source>
        <translation>Il nastro va verso destra</translation>
    </message>
    <message>
        <source>传输带当前向左走</source>
        <translation>Il nastro va verso sinistra</translation>
    </message>
    <message>
        <source>1、该参数作用于传输带批量打标防重码功能,不用于改变传输带实际运行方向
2、需判断传输带当前运动走向，设置好导程参数并选择与传输带当前运动方向一致的选项</source>
        <translation>1. Questo parametro serve alla protezione anti-duplicato della marcatura in serie sul nastro; non cambia il verso di marcia del nastro
2. Verificare il verso di marcia del nastro, impostare il passo e scegliere l&apos;opzione che corrisponde a quel verso</translation>
    </message>
    <message>
        <source>防重码</source>
        <translation>Protezione anti-duplicato</translation>
    </message>
    <message>
        <source>电机摆向</source>
        <translation>Direzione motore</translation>
    </message>
    <message>
        <source>不旋转</source>
        <translation>Nessuna rotazione</translation>
    </message>
    <message>
        <source>旋转90°</source>
        <translation>Ruota di 90°</translation>
    </message>
</context>
<context>
    <name>AreaMirrorCorrect</name>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>Il laser non è connesso; verificarlo e riprovare!</translation>
    </message>
    <message>
        <source>区域矫正</source>
        <translation>Correzione area</translation>
    </message>
    <message>
        <source>平面场镜</source>
        <translation>Lente di campo piana</translation>
    </message>
    <message>
        <source>内雕场镜</source>
        <translation>Lente di campo sottosuperficiale</translation>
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
        <translation>Lente di campo 1</translation>
    </message>
    <message>
        <source>场镜2</source>
        <translation>Lente di campo 2</translation>
    </message>
    <message>
        <source>使用校正文件</source>
        <translation>Usa file di correzione</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>视觉矫正</source>
        <translation>Correzione visiva</translation>
    </message>
    <message>
        <source>未使能</source>
        <translation>Disabilitato</translation>
    </message>
    <message>
        <source>XY交换</source>
        <translation>Scambia XY</translation>
    </message>
    <message>
        <source>X反向</source>
        <translation>Inverti X</translation>
    </message>
    <message>
        <source>Y反向</source>
        <translation>Inverti Y</translation>
    </message>
    <message>
        <source>工作范围</source>
        <translation>Area di lavoro</translation>
    </message>
    <message>
        <source>枕型</source>
        <translation>A cuscinetto</translation>
    </message>
    <message>
        <source>梯形</source>
        <translation>Trapezio</translation>
    </message>
    <message>
        <source>错切</source>
        <translation>Inclina</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Fibra</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Luce blu</translation>
    </message>
    <message>
        <source>指引光</source>
        <translation>Luce guida</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>振镜工作焦距</source>
        <translation>Distanza di lavoro galvo</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Larghezza impulso</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>出光时间</source>
        <translation>Tempo di emissione</translation>
    </message>
    <message>
        <source>光点</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>连续打圆</source>
        <translation>Cerchi continui</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>振镜矫正</source>
        <translation>Correzione galvo</translation>
    </message>
    <message>
        <source>相机</source>
        <translation>Telecamera</translation>
    </message>
    <message>
        <source>相机矫正</source>
        <translation>Calibrazione telecamera</translation>
    </message>
    <message>
        <source>导出相机数据</source>
        <translation>Esporta dati telecamera</translation>
    </message>
    <message>
        <source>导入相机数据</source>
        <translation>Importa dati telecamera</translation>
    </message>
    <message>
        <source>全局参数</source>
        <translation>Parametri globali</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>场镜切换</source>
        <translation>Cambia lente di campo</translation>
    </message>
    <message>
        <source>确定要切换到 %1 吗？</source>
        <translation>Passare a %1?</translation>
    </message>
    <message>
        <source>设置成功，切换到场镜1参数</source>
        <translation>Fatto: parametri della lente di campo 1 in uso</translation>
    </message>
    <message>
        <source>设置成功，切换到场镜2参数</source>
        <translation>Fatto: parametri della lente di campo 2 in uso</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>设备连接已断开，矫正参数保存失败，确认设备已连接再进行矫正!</source>
        <translation>Il dispositivo è disconnesso e la correzione non è stata salvata; collegare il dispositivo prima di correggere!</translation>
    </message>
    <message>
        <source>红光横向方向校正比例</source>
        <translation>Scala orizzontale luce rossa</translation>
    </message>
    <message>
        <source>红光纵向方向校正比例</source>
        <translation>Scala verticale luce rossa</translation>
    </message>
    <message>
        <source>蓝光横向方向校正比例</source>
        <translation>Scala orizzontale luce blu</translation>
    </message>
    <message>
        <source>蓝光纵向方向校正比例</source>
        <translation>Scala verticale luce blu</translation>
    </message>
    <message>
        <source>指引光横向方向校正比例</source>
        <translation>Scala orizzontale luce guida</translation>
    </message>
    <message>
        <source>指引光纵向方向校正比例</source>
        <translation>Scala verticale luce guida</translation>
    </message>
    <message>
        <source>红光横向校正比例</source>
        <translation>Scala orizzontale luce rossa</translation>
    </message>
    <message>
        <source>红光纵向校正比例</source>
        <translation>Scala verticale luce rossa</translation>
    </message>
    <message>
        <source>蓝光横向校正比例</source>
        <translation>Scala orizzontale luce blu</translation>
    </message>
    <message>
        <source>蓝光纵向校正比例</source>
        <translation>Scala verticale luce blu</translation>
    </message>
    <message>
        <source>指引光光横向校正比例</source>
        <translation>Scala orizzontale luce guida</translation>
    </message>
    <message>
        <source>无法打开场镜文件进行读取!</source>
        <translation>Impossibile aprire in lettura il file della lente di campo!</translation>
    </message>
    <message>
        <source>导入设置</source>
        <translation>Importa impostazioni</translation>
    </message>
    <message>
        <source>配置文件 (*.ini)</source>
        <translation>File impostazioni (*.ini)</translation>
    </message>
    <message>
        <source>场镜矫正参数设置导入失败!</source>
        <translation>Impossibile importare la correzione della lente di campo!</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Riuscito</translation>
    </message>
    <message>
        <source>校正文件已成功导入!</source>
        <translation>File di correzione importato!</translation>
    </message>
    <message>
        <source>导出设置</source>
        <translation>Esporta impostazioni</translation>
    </message>
    <message>
        <source>校正文件</source>
        <translation>File di correzione</translation>
    </message>
    <message>
        <source>标定文件导出成功</source>
        <translation>File di calibrazione esportato</translation>
    </message>
    <message>
        <source>无法打开场镜文件进行写入!</source>
        <translation>Impossibile aprire in scrittura il file della lente di campo!</translation>
    </message>
    <message>
        <source>请先连接设备!</source>
        <translation>Collegare prima il dispositivo!</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>无法打开文件进行写入!</source>
        <translation>Impossibile aprire il file in scrittura!</translation>
    </message>
    <message>
        <source>配置文件 (*.cfg)</source>
        <translation>File impostazioni (*.cfg)</translation>
    </message>
    <message>
        <source>配置文件有错误!</source>
        <translation>Il file impostazioni contiene errori!</translation>
    </message>
    <message>
        <source>光源类型未设置</source>
        <translation>Tipo di sorgente non impostato</translation>
    </message>
    <message>
        <source>“%1”中有控制器不接受的值，文件未导入：</source>
        <translation>“%1” contiene valori che il controller non accetta; il file non è stato importato:</translation>
    </message>
    <message>
        <source>还没有视觉校正参数文件</source>
        <translation>non esiste ancora un file di correzione visiva</translation>
    </message>
    <message>
        <source>像素比例无效</source>
        <translation>la scala dei pixel non è valida</translation>
    </message>
    <message>
        <source>透视矩阵无效</source>
        <translation>la matrice prospettica non è valida</translation>
    </message>
    <message>
        <source>工作区域无效</source>
        <translation>l&apos;area di lavoro non è valida</translation>
    </message>
    <message>
        <source>幅面比例无效</source>
        <translation>le scale del campo non sono valide</translation>
    </message>
    <message>
        <source>没有可用的相机校正：%1。
请先完成相机矫正，未向设备发送任何参数。</source>
        <translation>Nessuna correzione della fotocamera utilizzabile: %1.
Completare prima la correzione della fotocamera; nessun parametro è stato inviato al dispositivo.</translation>
    </message>
    <message>
        <source>文件：%1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>文件中没有可导入的场镜参数，不是校正文件。</source>
        <translation>Il file non contiene valori della lente di campo da importare e non è un file di correzione.</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>Impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>文件过大，不是参数文件。</source>
        <translation>Il file è troppo grande per essere un file di parametri.</translation>
    </message>
    <message>
        <source>文件不是参数文件（应为一个 JSON 对象）。</source>
        <translation>Il file non è un file di parametri (deve essere un oggetto JSON).</translation>
    </message>
    <message>
        <source>文件只有 %1 个参数，至少应有 %2 个。</source>
        <translation>Il file contiene solo %1 parametri; ne servono almeno %2.</translation>
    </message>
</context>
<context>
    <name>AxisPage</name>
    <message>
        <source>每转脉冲数</source>
        <translation>Impulsi per giro</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Rapporto di riduzione</translation>
    </message>
    <message>
        <source>电机启动速度</source>
        <translation>Velocità avvio motore</translation>
    </message>
    <message>
        <source>振镜加速度</source>
        <translation>Accelerazione galvo</translation>
    </message>
    <message>
        <source>电机默认速度</source>
        <translation>Velocità predefinita motore</translation>
    </message>
    <message>
        <source>电机最大速度</source>
        <translation>Velocità massima motore</translation>
    </message>
    <message>
        <source>电机加速度</source>
        <translation>Accelerazione motore</translation>
    </message>
    <message>
        <source>振镜默认速度</source>
        <translation>Velocità predefinita galvo</translation>
    </message>
    <message>
        <source>振镜最大速度</source>
        <translation>Velocità massima galvo</translation>
    </message>
    <message>
        <source>最小坐标</source>
        <translation>Posizione minima</translation>
    </message>
    <message>
        <source>最大坐标</source>
        <translation>Posizione massima</translation>
    </message>
    <message>
        <source>闲置电流</source>
        <translation>Corrente a riposo</translation>
    </message>
    <message>
        <source>运行电流</source>
        <translation>Corrente di marcia</translation>
    </message>
    <message>
        <source>电机运行延时</source>
        <translation>Ritardo marcia motore</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>启动速度</source>
        <translation>Velocità di avvio</translation>
    </message>
    <message>
        <source>加速度</source>
        <translation>Accelerazione</translation>
    </message>
    <message>
        <source>自动调节位置速度</source>
        <translation>Velocità posizionamento automatico</translation>
    </message>
    <message>
        <source>手动调节位置速度</source>
        <translation>Velocità posizionamento manuale</translation>
    </message>
    <message>
        <source>位置偏移</source>
        <translation>Offset posizione</translation>
    </message>
    <message>
        <source>回零速度</source>
        <translation>Velocità azzeramento</translation>
    </message>
    <message>
        <source>回零启动速度</source>
        <translation>Velocità avvio azzeramento</translation>
    </message>
    <message>
        <source>回零加速度</source>
        <translation>Accelerazione azzeramento</translation>
    </message>
    <message>
        <source>回零超时</source>
        <translation>Timeout azzeramento</translation>
    </message>
    <message>
        <source>次原点（零点偏移）</source>
        <translation>Origine secondaria (offset zero)</translation>
    </message>
    <message>
        <source>移动距离</source>
        <translation>Distanza di movimento</translation>
    </message>
</context>
<context>
    <name>CalMirrorRotia</name>
    <message>
        <source>理论值</source>
        <translation>Valore nominale</translation>
    </message>
    <message>
        <source>实际值</source>
        <translation>Valore misurato</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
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
        <translation>Spaziatura del riempimento</translation>
    </message>
    <message>
        <source>填充角度</source>
        <translation>Angolo del riempimento</translation>
    </message>
    <message>
        <source>填充缩进</source>
        <translation>Rientro del riempimento</translation>
    </message>
    <message>
        <source>最大功率%</source>
        <translation>Potenza massima %</translation>
    </message>
</context>
<context>
    <name>ColourParamList</name>
    <message>
        <source>色号组 %1 的编号无效</source>
        <translation>il gruppo di colore %1 non ha un numero valido</translation>
    </message>
    <message>
        <source>色号 %1 的参数 %2 不是数字</source>
        <translation>il parametro %2 del colore %1 non è un numero</translation>
    </message>
    <message>
        <source>色号 %1 的颜色值无效</source>
        <translation>il valore del colore %1 non è valido</translation>
    </message>
    <message>
        <source>文件中没有色号</source>
        <translation>il file non contiene colori</translation>
    </message>
    <message>
        <source>色号 %1</source>
        <translation>Colore %1</translation>
    </message>
    <message>
        <source>色号 %1“%2”</source>
        <translation>Colore %1 «%2»</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>……共%1个超出范围的值</source>
        <translation>… %1 valori fuori intervallo in totale</translation>
    </message>
    <message>
        <source>以下色号的参数超出允许范围：</source>
        <translation>Questi colori hanno parametri fuori dall&apos;intervallo consentito:</translation>
    </message>
</context>
<context>
    <name>CommandGate</name>
    <message>
        <source>“%1”不是控制器的命令，未发送</source>
        <translation>«%1» non è un comando del controller; non è stato inviato nulla</translation>
    </message>
    <message>
        <source>%1（%2）：没有数值，未发送</source>
        <translation>%1 (%2): nessun valore; non è stato inviato nulla</translation>
    </message>
    <message>
        <source>%1（%2）：“%3”不是控制器能读的十进制数（不能有指数、十六进制、多余的前导 0 或逗号），未发送</source>
        <translation>%1 (%2): «%3» non è un numero decimale leggibile dal controller (niente esponente, esadecimale, 0 iniziali superflui o virgole); non è stato inviato nulla</translation>
    </message>
    <message>
        <source>%1（%2）：“%3”必须是整数，未发送</source>
        <translation>%1 (%2): «%3» deve essere un numero intero; non è stato inviato nulla</translation>
    </message>
    <message>
        <source>%1（%2）：“%3”最多只能有 %4 位小数，未发送</source>
        <translation>%1 (%2): «%3» può avere al massimo %4 decimali; non è stato inviato nulla</translation>
    </message>
    <message>
        <source>%1（%2）：“%3”不在允许范围 %4 内，未发送</source>
        <translation>%1 (%2): «%3» è fuori dall’intervallo consentito %4; non è stato inviato nulla</translation>
    </message>
    <message>
        <source>测试图形的 G 代码中有未知的字“%1”，未发送</source>
        <translation>Il codice G del motivo di prova contiene una parola sconosciuta «%1»; non è stato inviato nulla</translation>
    </message>
    <message>
        <source>%1（%2）：“%3”应为 %4 个用逗号分隔的数值，未发送</source>
        <translation>%1 (%2): «%3» dovrebbe essere %4 valori separati da virgole; non è stato inviato nulla</translation>
    </message>
    <message>
        <source>%1（%2）：登录数据不是有效的 Base64 文本，未发送</source>
        <translation>%1 (%2): i dati di accesso non sono un testo Base64 valido; non è stato inviato nulla</translation>
    </message>
    <message>
        <source>%1（%2）：名称或密码为空、含有控制字符或多于一个“:”，未发送</source>
        <translation>%1 (%2): il nome o la password è vuoto oppure contiene un carattere di controllo o più di un «:»; non è stato inviato nulla</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>滚轴</source>
        <translation>Rullo</translation>
    </message>
    <message>
        <source>夹爪</source>
        <translation>Pinza</translation>
    </message>
    <message>
        <source>扩展轴</source>
        <translation>Asse di estensione</translation>
    </message>
    <message>
        <source>Z轴厚度</source>
        <translation>Asse Z: spessore</translation>
    </message>
    <message>
        <source>Z轴移动距离</source>
        <translation>Asse Z: distanza di spostamento</translation>
    </message>
    <message>
        <source>开始标刻命令</source>
        <translation>Comando di avvio marcatura</translation>
    </message>
    <message>
        <source>开始预览命令</source>
        <translation>Comando di avvio anteprima</translation>
    </message>
    <message>
        <source>标刻模式</source>
        <translation>Modalità di marcatura</translation>
    </message>
    <message>
        <source>旋转轴直径</source>
        <translation>Diametro dell’asse rotante</translation>
    </message>
    <message>
        <source>电机运行命令</source>
        <translation>Comando di marcia del motore</translation>
    </message>
    <message>
        <source>电机轴号</source>
        <translation>Numero dell’asse del motore</translation>
    </message>
    <message>
        <source>电机运行参数</source>
        <translation>Parametro di marcia del motore</translation>
    </message>
    <message>
        <source>电机运行距离</source>
        <translation>Distanza di marcia del motore</translation>
    </message>
    <message>
        <source>设备登录</source>
        <translation>Accesso al dispositivo</translation>
    </message>
    <message>
        <source>Wi-Fi 设置</source>
        <translation>Configurazione Wi-Fi</translation>
    </message>
    <message>
        <source>控制器参数 $%1</source>
        <translation>Parametro del controller $%1</translation>
    </message>
    <message>
        <source>测试图形的 G 指令</source>
        <translation>Comando G del motivo di prova</translation>
    </message>
    <message>
        <source>测试图形的 M 指令</source>
        <translation>Comando M del motivo di prova</translation>
    </message>
    <message>
        <source>测试图形的光源（L）</source>
        <translation>Sorgente luminosa del motivo di prova (L)</translation>
    </message>
    <message>
        <source>测试图形的 X 坐标</source>
        <translation>Coordinata X del motivo di prova</translation>
    </message>
    <message>
        <source>测试图形的 Y 坐标</source>
        <translation>Coordinata Y del motivo di prova</translation>
    </message>
    <message>
        <source>测试图形的功率（S，0.1%）</source>
        <translation>Potenza del motivo di prova (S, 0,1%)</translation>
    </message>
    <message>
        <source>测试图形的速度（F）</source>
        <translation>Velocità del motivo di prova (F)</translation>
    </message>
    <message>
        <source>测试图形的频率（Q）</source>
        <translation>Frequenza del motivo di prova (Q)</translation>
    </message>
    <message>
        <source>测试图形的出光时间（P）</source>
        <translation>Tempo di emissione del motivo di prova (P)</translation>
    </message>
    <message>
        <source>测试图形的脉宽（P）</source>
        <translation>Larghezza impulso del motivo di prova (P)</translation>
    </message>
    <message>
        <source>Z轴次原点</source>
        <translation>Asse Z: origine secondaria</translation>
    </message>
    <message>
        <source>Z轴位置</source>
        <translation>Asse Z: posizione</translation>
    </message>
    <message>
        <source>Z轴位置偏移</source>
        <translation>Asse Z: offset di posizione</translation>
    </message>
    <message>
        <source>激光器%1 标刻速度</source>
        <translation>Velocità di marcatura laser %1</translation>
    </message>
    <message>
        <source>激光器%1 跳转速度</source>
        <translation>Velocità di salto laser %1</translation>
    </message>
    <message>
        <source>激光器%1 功率</source>
        <translation>Potenza laser %1</translation>
    </message>
    <message>
        <source>激光器%1 频率</source>
        <translation>Frequenza laser %1</translation>
    </message>
    <message>
        <source>激光器%1 脉宽</source>
        <translation>Larghezza impulso laser %1</translation>
    </message>
    <message>
        <source>激光器%1 跳转延时</source>
        <translation>Ritardo salto laser %1</translation>
    </message>
    <message>
        <source>激光器%1 打点延时</source>
        <translation>Ritardo punto laser %1</translation>
    </message>
    <message>
        <source>激光器%1 拐点延时</source>
        <translation>Ritardo angolo laser %1</translation>
    </message>
    <message>
        <source>激光器%1 开光延时</source>
        <translation>Ritardo accensione laser %1</translation>
    </message>
    <message>
        <source>激光器%1 关光延时</source>
        <translation>Ritardo spegnimento laser %1</translation>
    </message>
    <message>
        <source>Z轴导程</source>
        <translation>Passo asse Z</translation>
    </message>
    <message>
        <source>Z轴回零速度</source>
        <translation>Velocità azzeramento asse Z</translation>
    </message>
    <message>
        <source>Z轴自动速度</source>
        <translation>Velocità automatica asse Z</translation>
    </message>
    <message>
        <source>Z轴手动速度</source>
        <translation>Velocità manuale asse Z</translation>
    </message>
    <message>
        <source>Z轴每转脉冲数</source>
        <translation>Impulsi per giro asse Z</translation>
    </message>
    <message>
        <source>Z轴减速比</source>
        <translation>Rapporto di riduzione asse Z</translation>
    </message>
    <message>
        <source>Z轴启动速度</source>
        <translation>Velocità di avvio asse Z</translation>
    </message>
    <message>
        <source>Z轴加速度</source>
        <translation>Accelerazione asse Z</translation>
    </message>
    <message>
        <source>Z轴启动速度（回零）</source>
        <translation>Velocità di avvio asse Z (azzeramento)</translation>
    </message>
    <message>
        <source>Z轴加速度（回零）</source>
        <translation>Accelerazione asse Z (azzeramento)</translation>
    </message>
    <message>
        <source>Z轴回零超时</source>
        <translation>Timeout azzeramento asse Z</translation>
    </message>
    <message>
        <source>Z轴运行电流</source>
        <translation>Corrente di marcia asse Z</translation>
    </message>
    <message>
        <source>%1 每转脉冲数</source>
        <translation>%1: impulsi per giro</translation>
    </message>
    <message>
        <source>%1 导程</source>
        <translation>%1: passo</translation>
    </message>
    <message>
        <source>%1 减速比</source>
        <translation>%1: rapporto di riduzione</translation>
    </message>
    <message>
        <source>%1 启动速度</source>
        <translation>%1: velocità di avvio</translation>
    </message>
    <message>
        <source>%1 默认速度</source>
        <translation>%1: velocità predefinita</translation>
    </message>
    <message>
        <source>%1 最大速度</source>
        <translation>%1: velocità massima</translation>
    </message>
    <message>
        <source>%1 加速度</source>
        <translation>%1: accelerazione</translation>
    </message>
    <message>
        <source>%1 振镜默认速度</source>
        <translation>%1: velocità predefinita galvo</translation>
    </message>
    <message>
        <source>%1 振镜最大速度</source>
        <translation>%1: velocità massima galvo</translation>
    </message>
    <message>
        <source>%1 振镜加速度</source>
        <translation>%1: accelerazione galvo</translation>
    </message>
    <message>
        <source>%1 运行电流</source>
        <translation>%1: corrente di marcia</translation>
    </message>
    <message>
        <source>%1 待机电流</source>
        <translation>%1: corrente di standby</translation>
    </message>
    <message>
        <source>%1 运行延时</source>
        <translation>%1: ritardo marcia</translation>
    </message>
    <message>
        <source>场镜1 尺寸</source>
        <translation>Dimensione lente 1</translation>
    </message>
    <message>
        <source>场镜2 尺寸</source>
        <translation>Dimensione lente 2</translation>
    </message>
    <message>
        <source>场镜1 畸变校正 CF%1</source>
        <translation>Correzione distorsione lente 1 CF%1</translation>
    </message>
    <message>
        <source>场镜2 畸变校正 CF%1</source>
        <translation>Correzione distorsione lente 2 CF%1</translation>
    </message>
    <message>
        <source>场镜1 振镜比例 CF%1</source>
        <translation>Scala galvo lente 1 CF%1</translation>
    </message>
    <message>
        <source>场镜2 振镜比例 CF%1</source>
        <translation>Scala galvo lente 2 CF%1</translation>
    </message>
    <message>
        <source>场镜1 偏移 OF%1</source>
        <translation>Offset lente 1 OF%1</translation>
    </message>
    <message>
        <source>场镜2 偏移 OF%1</source>
        <translation>Offset lente 2 OF%1</translation>
    </message>
    <message>
        <source>场镜1 工作距离</source>
        <translation>Distanza di lavoro lente 1</translation>
    </message>
    <message>
        <source>场镜2 工作距离</source>
        <translation>Distanza di lavoro lente 2</translation>
    </message>
    <message>
        <source>功率锁存延时时间</source>
        <translation>Ritardo latch potenza</translation>
    </message>
    <message>
        <source>Mo延时时间</source>
        <translation>Ritardo MO</translation>
    </message>
    <message>
        <source>屏幕上的光源显示</source>
        <translation>Sorgente luminosa mostrata sullo schermo</translation>
    </message>
    <message>
        <source>指示光位置</source>
        <translation>Posizione del puntatore</translation>
    </message>
    <message>
        <source>补光灯开关</source>
        <translation>Interruttore luce ausiliaria</translation>
    </message>
    <message>
        <source>当前场镜</source>
        <translation>Lente in uso</translation>
    </message>
    <message>
        <source>脉宽频率表的行数</source>
        <translation>Righe della tabella larghezza impulso e frequenza</translation>
    </message>
    <message>
        <source>脉宽频率表第 %1 行</source>
        <translation>Tabella larghezza impulso e frequenza, riga %1</translation>
    </message>
    <message>
        <source>激光器1 功率映射 PM%1</source>
        <translation>Mappa di potenza laser 1 PM%1</translation>
    </message>
    <message>
        <source>激光器2 功率映射 PM%1</source>
        <translation>Mappa di potenza laser 2 PM%1</translation>
    </message>
    <message>
        <source>信号灯 SIL%1</source>
        <translation>Segnalatore luminoso SIL%1</translation>
    </message>
</context>
<context>
    <name>ConnectDevicesWidget</name>
    <message>
        <source>未连接设备</source>
        <translation>Nessun dispositivo connesso</translation>
    </message>
    <message>
        <source>设备连接方式：</source>
        <translation>Connessione:</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>设备号：</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>连接设备</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>正在连接网络，请稍等...</source>
        <translation>Connessione alla rete, attendere...</translation>
    </message>
    <message>
        <source>设备已连接</source>
        <translation>Dispositivo connesso</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>设备连接已断开，如需停止加工请按急停键</source>
        <translation>Il dispositivo è disconnesso; premere l&apos;arresto di emergenza per fermare la marcatura</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>升级固件</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Connessione alla rete, attendere...</translation>
    </message>
    <message>
        <source>确认将固件发送到设备？
文件：%1
大小：%2 字节
型号：%3</source>
        <translation>Inviare questo firmware al dispositivo?
File: %1
Dimensione: %2 byte
Modello: %3</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Rete riconnessa, riprovare</translation>
    </message>
    <message>
        <source>状态：就绪</source>
        <translation>Stato: pronto</translation>
    </message>
    <message>
        <source>状态：空闲</source>
        <translation>Stato: inattivo</translation>
    </message>
    <message>
        <source>状态：走边框</source>
        <translation>Stato: tracciatura cornice</translation>
    </message>
    <message>
        <source>状态：加工中</source>
        <translation>Stato: marcatura</translation>
    </message>
    <message>
        <source>状态：暂停</source>
        <translation>Stato: in pausa</translation>
    </message>
    <message>
        <source>状态：报警</source>
        <translation>Stato: allarme</translation>
    </message>
    <message>
        <source>状态：报警（E%1）</source>
        <translation>Stato: allarme (E%1)</translation>
    </message>
    <message>
        <source>状态：加工完成</source>
        <translation>Stato: marcatura completata</translation>
    </message>
    <message>
        <source>固件文件为空</source>
        <translation>Il file del firmware è vuoto</translation>
    </message>
    <message>
        <source>未连接设备或设备型号未知，无法确认固件型号</source>
        <translation>Nessun dispositivo connesso o modello sconosciuto: impossibile verificare il firmware</translation>
    </message>
    <message>
        <source>固件文件名与设备型号（%1）不符</source>
        <translation>Il nome del file firmware non corrisponde al modello del dispositivo (%1)</translation>
    </message>
    <message>
        <source>USB连接成功</source>
        <translation>USB connesso</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Invio dati laser</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Invio dati non riuscito</translation>
    </message>
    <message>
        <source>打标数据生成失败：%1</source>
        <translation>Impossibile creare i dati di marcatura: %1</translation>
    </message>
    <message>
        <source>预览数据生成失败：%1</source>
        <translation>Impossibile creare i dati di anteprima: %1</translation>
    </message>
    <message>
        <source>USB连接失败</source>
        <translation>Connessione USB non riuscita</translation>
    </message>
    <message>
        <source>已连接，但未设置本站的登录密钥（LoginKey），未向控制器登录</source>
        <translation>Connesso, ma la chiave di accesso del sito (LoginKey) non è impostata: nessun accesso al controller</translation>
    </message>
    <message>
        <source>固件已发送，设备正在升级，请勿断电</source>
        <translation>Firmware inviato. Il dispositivo si sta aggiornando; non spegnerlo.</translation>
    </message>
    <message>
        <source>固件发送失败，请检查连接后重试</source>
        <translation>Invio del firmware non riuscito. Controllare la connessione e riprovare.</translation>
    </message>
    <message>
        <source>所选文件是文本文件，不是固件映像</source>
        <translation>Il file selezionato è un file di testo, non un&apos;immagine firmware.</translation>
    </message>
    <message>
        <source>打标数据生成已取消</source>
        <translation>Creazione dei dati di marcatura annullata</translation>
    </message>
    <message>
        <source>预览数据生成已取消</source>
        <translation>Creazione dei dati di anteprima annullata</translation>
    </message>
    <message>
        <source>设备已重新连接，固件未发送，请重新升级固件</source>
        <translation>Il dispositivo è di nuovo collegato; il firmware non è stato inviato. Avviare di nuovo l’aggiornamento del firmware</translation>
    </message>
    <message>
        <source>无法重新连接设备，固件未发送</source>
        <translation>Impossibile ricollegarsi al dispositivo; il firmware non è stato inviato</translation>
    </message>
    <message>
        <source>未连接控制器，固件未发送，请先连接设备</source>
        <translation>Nessun controller collegato; il firmware non è stato inviato. Collegare prima un dispositivo</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>没有控制器应答</source>
        <translation>nessun controller ha risposto</translation>
    </message>
    <message>
        <source>未找到控制器的USB串口</source>
        <translation>porte USB del controller non trovate</translation>
    </message>
    <message>
        <source>无法打开（%1）</source>
        <translation>impossibile aprirla (%1)</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>connessione chiusa</translation>
    </message>
    <message>
        <source>USB线已拔出或控制器已断电</source>
        <translation>cavo USB scollegato o controller spento</translation>
    </message>
    <message>
        <source>当前任务可能未完成，请检查工件。</source>
        <translation>Il lavoro in corso potrebbe non essere terminato; controllare il pezzo.</translation>
    </message>
    <message>
        <source>只收到%1项参数</source>
        <translation>ricevuti solo %1 parametri</translation>
    </message>
    <message>
        <source>控制器答复“%1”</source>
        <translation>il controller ha risposto «%1»</translation>
    </message>
    <message>
        <source>控制器型号“%1”未知，不知道该用哪种数据格式</source>
        <translation>il modello di controller «%1» è sconosciuto; non si sa quale formato di dati usare</translation>
    </message>
    <message>
        <source>%1未打开</source>
        <translation>%1 non è aperta</translation>
    </message>
    <message>
        <source>上一份数据仍在发送</source>
        <translation>i dati precedenti sono ancora in invio</translation>
    </message>
    <message>
        <source>数据为空</source>
        <translation>i dati sono vuoti</translation>
    </message>
    <message>
        <source>打标数据</source>
        <translation>Dati di marcatura</translation>
    </message>
    <message>
        <source>预览数据</source>
        <translation>Dati di anteprima</translation>
    </message>
    <message>
        <source>%1未发送：%2</source>
        <translation>%1 non inviati: %2</translation>
    </message>
    <message>
        <source>%1未发送：%2。
控制器没有收到这份数据，请检查后重新开始。</source>
        <translation>%1 non inviati: %2.
Il controller non ha ricevuto questi dati; controllare e ricominciare.</translation>
    </message>
    <message>
        <source>重连4次均未成功</source>
        <translation>quattro tentativi di riconnessione non riusciti</translation>
    </message>
    <message>
        <source>%1无法重新连接（%2）</source>
        <translation>impossibile ricollegare la %1 (%2)</translation>
    </message>
    <message>
        <source>状态：未知（未连接）</source>
        <translation>Stato: sconosciuto (non connesso)</translation>
    </message>
    <message>
        <source>%1秒内未收完（已收到%2项）</source>
        <translation>non completati entro %1 s (%2 ricevuti)</translation>
    </message>
    <message>
        <source>控制器%1秒内未应答</source>
        <translation>il controller non ha risposto entro %1 s</translation>
    </message>
    <message>
        <source>控制器%1秒内未确认数据（已重发3次）</source>
        <translation>il controller non ha confermato i dati entro %1 s (reinviati 3 volte)</translation>
    </message>
    <message>
        <source>控制器长时间无应答</source>
        <translation>il controller non risponde da molto tempo</translation>
    </message>
    <message>
        <source>数据连接在发送中断开</source>
        <translation>la connessione dati si è chiusa durante l&apos;invio</translation>
    </message>
    <message>
        <source>控制器拒绝了数据（%1）</source>
        <translation>il controller ha rifiutato i dati (%1)</translation>
    </message>
    <message>
        <source>%1发送失败：%2</source>
        <translation>Invio non riuscito (%1): %2</translation>
    </message>
    <message>
        <source>%1发送失败：%2。
数据未完整送达控制器，任务不会开始。请检查后重新开始，将重新发送完整数据。</source>
        <translation>Invio non riuscito (%1): %2.
I dati non sono arrivati completi al controller; il lavoro non partirà. Controllare e ricominciare; verranno reinviati tutti i dati.</translation>
    </message>
    <message>
        <source>%1已断开（%2）</source>
        <translation>%1 disconnessa (%2)</translation>
    </message>
    <message>
        <source>未找到</source>
        <translation>non trovata</translation>
    </message>
    <message>
        <source>USB指令串口（%1）</source>
        <translation>Porta comandi USB (%1)</translation>
    </message>
    <message>
        <source>指令端口（TCP %1）</source>
        <translation>Porta comandi (TCP %1)</translation>
    </message>
    <message>
        <source>USB数据串口（%1）</source>
        <translation>Porta dati USB (%1)</translation>
    </message>
    <message>
        <source>数据端口（TCP %1）</source>
        <translation>Porta dati (TCP %1)</translation>
    </message>
    <message>
        <source>局域网查找（UDP %1）</source>
        <translation>Ricerca nella rete locale (UDP %1)</translation>
    </message>
    <message>
        <source>控制器参数</source>
        <translation>Parametri del controller</translation>
    </message>
    <message>
        <source>正在连接USB，请稍等...</source>
        <translation>Connessione USB in corso, attendere...</translation>
    </message>
    <message>
        <source>正在读取控制器参数，请稍等...</source>
        <translation>Lettura dei parametri del controller, attendere...</translation>
    </message>
    <message>
        <source>%1已断开（%2），下次发送时自动重连</source>
        <translation>%1 disconnessa (%2); verrà ricollegata al prossimo invio</translation>
    </message>
    <message>
        <source>%1：%2，请检查网络后点击“查找”</source>
        <translation>%1: %2; controllare la rete, poi fare clic su «Cerca»</translation>
    </message>
    <message>
        <source>控制器参数未读完整：%1，请重新连接</source>
        <translation>Parametri del controller non letti completamente: %1; ricollegarsi</translation>
    </message>
    <message>
        <source>%1连接失败：%2，请检查后重新连接</source>
        <translation>Connessione della %1 non riuscita: %2; controllare e ricollegarsi</translation>
    </message>
    <message>
        <source>%1已断开：%2，请检查后重新连接</source>
        <translation>%1 disconnessa: %2; controllare e ricollegarsi</translation>
    </message>
    <message>
        <source>请确认控制器已开机并与电脑在同一网络，然后点击“查找”。</source>
        <translation>Verificare che il controller sia acceso e nella stessa rete di questo computer, poi fare clic su «Cerca».</translation>
    </message>
    <message>
        <source>请检查USB线和控制器电源，然后点击“连接”。</source>
        <translation>Controllare il cavo USB e l&apos;alimentazione del controller, poi fare clic su «Connetti».</translation>
    </message>
    <message>
        <source>请确认控制器已开机、网线已接好，然后点击“连接”。</source>
        <translation>Verificare che il controller sia acceso e il cavo di rete collegato, poi fare clic su «Connetti».</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>Collegare prima il dispositivo</translation>
    </message>
    <message>
        <source>请等连接完成后再试。</source>
        <translation>Riprovare a connessione completata.</translation>
    </message>
    <message>
        <source>与控制器的连接已断开，停止指令未能发送。
如需立即停止加工，请按设备上的急停键。</source>
        <translation>La connessione al controller è stata persa; il comando di arresto non è stato inviato.
Per fermare subito la marcatura, premere l&apos;arresto di emergenza sulla macchina.</translation>
    </message>
    <message>
        <source>连接被拒绝</source>
        <translation>connessione rifiutata</translation>
    </message>
    <message>
        <source>控制器关闭了连接</source>
        <translation>il controller ha chiuso la connessione</translation>
    </message>
    <message>
        <source>找不到该地址</source>
        <translation>indirizzo non trovato</translation>
    </message>
    <message>
        <source>连接超时</source>
        <translation>timeout della connessione</translation>
    </message>
    <message>
        <source>网络不通</source>
        <translation>rete non raggiungibile</translation>
    </message>
</context>
<context>
    <name>CustomComboBox</name>
    <message>
        <source>Content</source>
        <translation>Contenuto</translation>
    </message>
</context>
<context>
    <name>CustomListWidget</name>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>向上移动</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>移动到第一个</source>
        <translation>Sposta in cima</translation>
    </message>
    <message>
        <source>向下移动</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>移动到最后一个</source>
        <translation>Sposta in fondo</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>设置对象名称</source>
        <translation>Imposta nome oggetto</translation>
    </message>
    <message>
        <source>对象名称</source>
        <translation>Nome oggetto</translation>
    </message>
</context>
<context>
    <name>CuttingLayerWidget</name>
    <message>
        <source>填充</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Sorgente laser</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Velocità (mm/s)</translation>
    </message>
    <message>
        <source>通过计数</source>
        <translation>Passate</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>Potenza max (%)</translation>
    </message>
    <message>
        <source>Q脉冲宽度(ns)</source>
        <translation>Larghezza impulso Q (ns)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenza (kHz)</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Luce blu</translation>
    </message>
    <message>
        <source>红外调Q</source>
        <translation>IR Q-switch</translation>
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
        <translation>Sorgente esterna</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>层</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>速度/功率</source>
        <translation>Velocità/potenza</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Passate</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
</context>
<context>
    <name>CuttingSettingsWidget</name>
    <message>
        <source>切割设置编辑器</source>
        <translation>Editor impostazioni di taglio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Sorgente laser</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenza (kHz)</translation>
    </message>
    <message>
        <source>速度(毫米/秒)</source>
        <translation>Velocità (mm/s)</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>Potenza max (%)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Larghezza impulso (ns)</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>通过次数</source>
        <translation>Passate</translation>
    </message>
    <message>
        <source>切口偏移（毫米）</source>
        <translation>Offset di taglio (mm)</translation>
    </message>
    <message>
        <source>（关）</source>
        <translation>(off)</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Abilita riempimento</translation>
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
        <translation>Spaziatura</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Rientro</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Tipo riempimento</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Riemp. a linee</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Riemp. unidirezionale</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Riemp. bidirezionale</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Riemp. a zigzag</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Riemp. bidirez. ottimizzato</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Riemp. zigzag ottimizzato</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Luce blu</translation>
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
        <translation>Sorgente esterna</translation>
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
        <translation>Verso l&apos;esterno</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Verso l&apos;interno</translation>
    </message>
    <message>
        <source>%1：“%2”不是数值（允许范围 %3）</source>
        <translation>%1: «%2» non è un numero (intervallo consentito %3)</translation>
    </message>
    <message>
        <source>%1：功率以 1% 为单位，%2 不是整数（允许范围 %3）</source>
        <translation>%1: la potenza si imposta a passi dell&apos;1%; %2 non è un numero intero (intervallo consentito %3)</translation>
    </message>
</context>
<context>
    <name>DateMappingTableWidget</name>
    <message>
        <source>周一</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>周二</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>周三</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>周日</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>自定义对应映射表</source>
        <translation>Mappatura personalizzata</translation>
    </message>
    <message>
        <source>修改对应值</source>
        <translation>Modifica valore mappato</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>年-自定义</source>
        <translation>Anno - personalizzato</translation>
    </message>
    <message>
        <source>月-自定义</source>
        <translation>Mese - personalizzato</translation>
    </message>
    <message>
        <source>日-自定义</source>
        <translation>Giorno - personalizzato</translation>
    </message>
    <message>
        <source>星期(x)-自定义</source>
        <translation>Giorno settimana (x) - personalizzato</translation>
    </message>
    <message>
        <source>小时-自定义</source>
        <translation>Ora - personalizzata</translation>
    </message>
    <message>
        <source>分钟-自定义</source>
        <translation>Minuto - personalizzato</translation>
    </message>
    <message>
        <source>秒-自定义</source>
        <translation>Secondo - personalizzato</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
</context>
<context>
    <name>DeviceInformationWidget</name>
    <message>
        <source>设备配置</source>
        <translation>Impostazioni dispositivo</translation>
    </message>
    <message>
        <source>Z轴</source>
        <translation>Asse Z</translation>
    </message>
    <message>
        <source>滚轴</source>
        <translation>Rullo</translation>
    </message>
    <message>
        <source>夹爪</source>
        <translation>Pinza</translation>
    </message>
    <message>
        <source>扩幅</source>
        <translation>Estensione campo</translation>
    </message>
    <message>
        <source>视觉</source>
        <translation>Visione</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>DeviceParamFields</name>
    <message>
        <source>提示</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>%1：“%2”不在允许范围 %3 内，未发送</source>
        <translation>%1: &quot;%2&quot; è fuori dall&apos;intervallo consentito %3; non inviato.</translation>
    </message>
    <message>
        <source>%1：未填写数值（允许范围 %2），未发送</source>
        <translation>%1: nessun valore inserito (intervallo consentito %2), non inviato</translation>
    </message>
    <message>
        <source>%1：“%2”不是数字（允许范围 %3），未发送</source>
        <translation>%1: «%2» non è un numero (intervallo consentito %3), non inviato</translation>
    </message>
    <message>
        <source>%1，未发送</source>
        <translation>%1; non inviato</translation>
    </message>
</context>
<context>
    <name>DisclaimerDialog</name>
    <message>
        <source>免责声明</source>
        <translation>Esclusione di responsabilità</translation>
    </message>
    <message>
        <source>&lt;p&gt;1&lt;/p&gt;</source>
        <translation>&lt;p&gt;1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Rifiuto</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>Accetto</translation>
    </message>
</context>
<context>
    <name>DrawToolBar</name>
    <message>
        <source>文本</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Codice 2D</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>抓取</source>
        <translation>Acquisisci</translation>
    </message>
    <message>
        <source>绘画</source>
        <translation>Disegna</translation>
    </message>
    <message>
        <source>浮雕</source>
        <translation>Rilievo</translation>
    </message>
    <message>
        <source>素材</source>
        <translation>Libreria</translation>
    </message>
    <message>
        <source>延时器</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>打彩</source>
        <translation>Marcatura a colori</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polilinea</translation>
    </message>
    <message>
        <source>贝塞尔曲线</source>
        <translation>Curva di Bézier</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Rettangolo arrotondato</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>五边形</source>
        <translation>Pentagono</translation>
    </message>
    <message>
        <source>六边形</source>
        <translation>Esagono</translation>
    </message>
    <message>
        <source>灰度图</source>
        <translation>Scala di grigi</translation>
    </message>
    <message>
        <source>3D图</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>打开图片</source>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>*.jpg *.png *.bmp</source>
        <translation>*.jpg *.png *.bmp</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>无法添加条形码或二维码：以下字体文件夹中没有字体文件。
%1
请放入字体文件后重新启动软件。</source>
        <translation>Impossibile aggiungere un codice a barre o un codice 2D: queste cartelle dei font non contengono alcun file di font.
%1
Inserire i file dei font e riavviare il software.</translation>
    </message>
    <message>
        <source>3DMark</source>
        <translation>Incisione 3D</translation>
    </message>
    <message>
        <source>文件中没有可添加的对象</source>
        <translation>Il file non contiene oggetti da aggiungere</translation>
    </message>
    <message>
        <source>未能添加文件 %1：%2</source>
        <translation>Impossibile aggiungere il file %1: %2</translation>
    </message>
    <message>
        <source>%1 个轮廓超出坐标范围</source>
        <translation>%1 contorni oltre l&apos;intervallo di coordinate</translation>
    </message>
    <message>
        <source>%1 个轮廓含有无效数值</source>
        <translation>%1 contorni con valori numerici non validi</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>已添加文件 %1，其中 %2 个轮廓被略去：%3</source>
        <translation>File %1 aggiunto; %2 dei suoi contorni sono stati omessi: %3</translation>
    </message>
    <message>
        <source>无法读取该文件</source>
        <translation>impossibile leggere il file</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 等 %2 个文件</source>
        <translation>%1 e altri, %2 file in tutto</translation>
    </message>
    <message>
        <source>不支持的文件类型</source>
        <translation>questo tipo di file non è supportato</translation>
    </message>
    <message>
        <source>（未读取：%1）</source>
        <translation> (non letto: %1)</translation>
    </message>
    <message>
        <source>已添加文件 %1，以下内容未读取：%2</source>
        <translation>File %1 aggiunto; non letto: %2</translation>
    </message>
    <message>
        <source>；以下内容未读取：%1</source>
        <translation>; non letto: %1</translation>
    </message>
    <message>
        <source>%1 个文字</source>
        <translation>%1 testi</translation>
    </message>
    <message>
        <source>%1 个图像</source>
        <translation>%1 immagini</translation>
    </message>
    <message>
        <source>%1 个点</source>
        <translation>%1 punti</translation>
    </message>
    <message>
        <source>%1 个填充图案</source>
        <translation>%1 tratteggi</translation>
    </message>
    <message>
        <source>%1 条射线</source>
        <translation>%1 semirette</translation>
    </message>
    <message>
        <source>%1 条构造线</source>
        <translation>%1 linee di costruzione</translation>
    </message>
    <message>
        <source>%1 个宽线</source>
        <translation>%1 tracce</translation>
    </message>
    <message>
        <source>%1 个三维面</source>
        <translation>%1 facce 3D</translation>
    </message>
    <message>
        <source>%1 个尺寸标注</source>
        <translation>%1 quote</translation>
    </message>
    <message>
        <source>%1 条引线</source>
        <translation>%1 linee di richiamo</translation>
    </message>
    <message>
        <source>%1 个无法绘制的引用</source>
        <translation>%1 riferimenti non disegnabili</translation>
    </message>
</context>
<context>
    <name>ExportMaterialTestingWidget</name>
    <message>
        <source>导出材料测试预设</source>
        <translation>Esporta preset test materiali</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>Inverti selezione</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>导入材料测试预设</source>
        <translation>Importa preset test materiali</translation>
    </message>
    <message>
        <source>导出预设文件</source>
        <translation>Esporta file preset</translation>
    </message>
    <message>
        <source>PELK 文件 (*.pelk)</source>
        <translation>File PELK (*.pelk)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>FileImport</name>
    <message>
        <source>无法导入文件 %1：%2</source>
        <translation>Impossibile importare il file %1: %2</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>不是文件</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>文件无法读取（%1）</source>
        <translation>il file non è leggibile (%1)</translation>
    </message>
    <message>
        <source>文件过大（超过 %1 MB）</source>
        <translation>il file è troppo grande (oltre %1 MB)</translation>
    </message>
    <message>
        <source>文件为空</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>不是设置文件（内容不是文本）</source>
        <translation>non è un file di impostazioni (il contenuto non è testo)</translation>
    </message>
    <message>
        <source>文件不完整（最后一行被截断）</source>
        <translation>il file è incompleto (l&apos;ultima riga è troncata)</translation>
    </message>
    <message>
        <source>第 %1 行不是设置文件的内容</source>
        <translation>la riga %1 non è contenuto di impostazioni</translation>
    </message>
    <message>
        <source>第 %1 行：节 [%2] 重复出现</source>
        <translation>riga %1: la sezione [%2] compare due volte</translation>
    </message>
    <message>
        <source>第 %1 行：键 %2 重复出现</source>
        <translation>riga %1: la chiave %2 compare due volte</translation>
    </message>
    <message>
        <source>文件中没有任何设置</source>
        <translation>il file non contiene impostazioni</translation>
    </message>
    <message>
        <source>文件格式错误（第 %1 个字节处：%2）</source>
        <translation>formato errato (al byte %1: %2)</translation>
    </message>
    <message>
        <source>成员 %1 重复出现</source>
        <translation>il membro %1 compare due volte</translation>
    </message>
    <message>
        <source>无法创建临时文件夹</source>
        <translation>impossibile creare una cartella temporanea</translation>
    </message>
    <message>
        <source>不是设置文件</source>
        <translation>non è un file di impostazioni</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>磁盘空间已满</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>磁盘为只读</source>
        <translation>il disco è di sola lettura</translation>
    </message>
    <message>
        <source>文件为只读或已被锁定</source>
        <translation>il file è di sola lettura o bloccato</translation>
    </message>
    <message>
        <source>没有写入文件夹 %1 的权限</source>
        <translation>nessuna autorizzazione a scrivere nella cartella %1</translation>
    </message>
    <message>
        <source>文件夹 %1 不存在</source>
        <translation>la cartella %1 non esiste</translation>
    </message>
    <message>
        <source>源文件 %1 不存在或无法读取</source>
        <translation>il file di origine %1 non esiste o non è leggibile</translation>
    </message>
    <message>
        <source>没有可写入的内容</source>
        <translation>non c&apos;è nulla da scrivere</translation>
    </message>
    <message>
        <source>写入在完成前被中断</source>
        <translation>la scrittura è stata interrotta prima del termine</translation>
    </message>
    <message>
        <source>写入的文件不完整</source>
        <translation>il file scritto è incompleto</translation>
    </message>
    <message>
        <source>写入失败（%1）</source>
        <translation>scrittura non riuscita (%1)</translation>
    </message>
    <message>
        <source>无法保存文件 %1：%2</source>
        <translation>Impossibile salvare il file %1: %2</translation>
    </message>
    <message>
        <source>同名的文件夹已存在</source>
        <translation>esiste già una cartella con questo nome</translation>
    </message>
</context>
<context>
    <name>FillWidget</name>
    <message>
        <source>填充</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Abilita riempimento</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Riemp. a linee</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Spaziatura</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Rientro</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Tipo riempimento</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Riemp. unidirezionale</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Riemp. bidirezionale</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Riemp. a zigzag</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Riemp. bidirez. ottimizzato</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Riemp. zigzag ottimizzato</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>填充线间距不能为 0 或负数！</source>
        <translation>La spaziatura del riempimento non può essere 0 o negativa!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>正在生成填充…</source>
        <translation>Generazione del riempimento…</translation>
    </message>
</context>
<context>
    <name>GeneralSettingWidget</name>
    <message>
        <source>对象名称：</source>
        <translation>Nome oggetto:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>GeneralTitleWidget</name>
    <message>
        <source>最小化</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Ingrandisci</translation>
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
        <translation>Direzione di marcia</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>电机摆向</source>
        <translation>Direzione motore</translation>
    </message>
    <message>
        <source>横着放</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>竖着放</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>直径</source>
        <translation>Diametro</translation>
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
        <translation>Versione</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>硬件版本</source>
        <translation>Versione hardware</translation>
    </message>
    <message>
        <source>内核版本</source>
        <translation>Versione kernel</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Versione software</translation>
    </message>
    <message>
        <source>固件版本</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>双击显示SN条形码</source>
        <translation>Doppio clic per mostrare il codice a barre del numero di serie</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWindow</name>
    <message>
        <source>图像预览</source>
        <translation>Anteprima immagine</translation>
    </message>
    <message>
        <source>打开相机</source>
        <translation>Apri telecamera</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aggiorna</translation>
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
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>选择素材文件</source>
        <translation>Scegli file libreria</translation>
    </message>
    <message>
        <source>支持文件(*.jpg *.jpeg *.png *.bmp *.gif *.dxf *.cad *.svg *.plt *.ai *.nc)</source>
        <translation>File supportati (*.jpg *.jpeg *.png *.bmp *.gif *.dxf *.cad *.svg *.plt *.ai *.nc)</translation>
    </message>
    <message>
        <source>选择图片库文件夹</source>
        <translation>Scegli cartella libreria immagini</translation>
    </message>
    <message>
        <source>从列表移除</source>
        <translation>Rimuovi dall&apos;elenco</translation>
    </message>
</context>
<context>
    <name>ImportProgress</name>
    <message>
        <source>正在读取 %1 …</source>
        <translation>Lettura di %1…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importa</translation>
    </message>
</context>
<context>
    <name>ItemArrayDialog</name>
    <message>
        <source>阵列</source>
        <translation>Matrice</translation>
    </message>
    <message>
        <source>操作精度(mm)</source>
        <translation>Passo (mm)</translation>
    </message>
    <message>
        <source>列数</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>行数</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>中心列距(mm)</source>
        <translation>Passo colonne (mm)</translation>
    </message>
    <message>
        <source>中心行距(mm)</source>
        <translation>Passo righe (mm)</translation>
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
        <translation>Luce rossa</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>阵列的副本过多：%1 列 × %2 行共 %3 个，最多 %4 个。</source>
        <translation>Troppe copie nella matrice: %1 colonne × %2 righe fanno %3; il massimo è %4.</translation>
    </message>
    <message>
        <source>%1：阵列只有一个单元格，没有可偏移的单元格；请先把列数或行数设为 2 以上</source>
        <translation>%1: la matrice ha una sola cella, non c&apos;è alcuna cella da spostare; impostare prima colonne o righe a 2 o più</translation>
    </message>
    <message>
        <source>%1：没有选中要偏移的单元格；请先在左侧预览中点选单元格</source>
        <translation>%1: nessuna cella da spostare è selezionata; fare prima clic sulle celle nell&apos;anteprima a sinistra</translation>
    </message>
</context>
<context>
    <name>JobChecks</name>
    <message>
        <source>开始失败</source>
        <translation>Avvio non riuscito</translation>
    </message>
    <message>
        <source>走边框失败</source>
        <translation>Tracciatura cornice non riuscita</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>Collegare prima il dispositivo</translation>
    </message>
    <message>
        <source>%1的“%2”页</source>
        <translation>%1, scheda “%2”</translation>
    </message>
    <message>
        <source>“%1”页</source>
        <translation>Scheda “%1”</translation>
    </message>
    <message>
        <source>预览的边框用指引光画出</source>
        <translation>il contorno dell&apos;anteprima è tracciato con la luce guida</translation>
    </message>
    <message>
        <source>打标数据使用这组比例</source>
        <translation>i dati di marcatura usano questa scala</translation>
    </message>
    <message>
        <source>%1的比例（%2）：%3</source>
        <translation>%1 – scala (%2): %3</translation>
    </message>
    <message>
        <source>控制器没有报告这个任务要用的振镜比例，所有点都会落在场的中心：</source>
        <translation>Il controller non riporta la scala del galvo usata da questo lavoro; tutti i punti cadrebbero al centro del campo:</translation>
    </message>
    <message>
        <source>请在“设置 &gt; 矫正”中设置后再试。</source>
        <translation>Impostarla in “Impostazioni &gt; Correzione” e riprovare.</translation>
    </message>
    <message>
        <source>控制器也没有报告激光器类型（$LATY），请在“设置 &gt; 激光器”中设置。</source>
        <translation>Il controller non riporta nemmeno il tipo di laser ($LATY); impostarlo in “Impostazioni &gt; Laser”.</translation>
    </message>
    <message>
        <source>未发送任何数据。</source>
        <translation>Non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>第%1个对象</source>
        <translation>Oggetto %1</translation>
    </message>
    <message>
        <source>模型</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>以下对象的坐标超出了打标数据能表示的范围，未发送任何数据：</source>
        <translation>Questi oggetti hanno coordinate oltre quanto i dati di marcatura possono contenere; non è stato inviato nulla:</translation>
    </message>
    <message>
        <source>超出打标范围</source>
        <translation>Fuori dal campo di marcatura</translation>
    </message>
    <message>
        <source>%1个对象超出了振镜的打标范围，最远超出 %2 mm，超出的部分不会标在画布上的位置。
是否继续？</source>
        <translation>%1 oggetto/i superano il campo di marcatura del galvo fino a %2 mm; le parti oltre non saranno marcate dove le mostra l&apos;area di disegno.
Continuare?</translation>
    </message>
    <message>
        <source>以下条码无法生成，未发送任何数据：</source>
        <translation>Impossibile generare questi codici a barre; non è stato inviato nulla:</translation>
    </message>
    <message>
        <source>%1“%2”：字体 %3 中没有 %4</source>
        <translation>%1 «%2»: il carattere %3 non contiene %4</translation>
    </message>
    <message>
        <source>以下对象含有所选字体中没有的字符，这些字符将无法标刻，未发送任何数据：</source>
        <translation>Questi oggetti contengono caratteri assenti nel loro carattere, che non possono essere marcati; non è stato inviato nulla:</translation>
    </message>
    <message>
        <source>请为这些对象选择包含这些字符的字体后再试。</source>
        <translation>Scegliere per questi oggetti un carattere che contenga questi caratteri e riprovare.</translation>
    </message>
    <message>
        <source>这个任务中没有要标刻的内容，未发送任何数据。</source>
        <translation>Questo lavoro non ha nulla da marcare; non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>所有对象的“是否加工”都设为“否”。</source>
        <translation>Tutti gli oggetti hanno «Lavorazione» impostato su «No».</translation>
    </message>
    <message>
        <source>……共%1个对象</source>
        <translation>… %1 oggetti in tutto</translation>
    </message>
    <message>
        <source>以下对象没有要标刻的填充线或轮廓：</source>
        <translation>Questi oggetti non hanno linee di riempimento né contorno da marcare:</translation>
    </message>
    <message>
        <source>请为它们打开填充（间距大于 0）或轮廓后再试。</source>
        <translation>Attivare il loro riempimento (con una spaziatura maggiore di 0) o il loro contorno e riprovare.</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>以下对象的填充未能生成，未发送任何数据：</source>
        <translation>Non è stato possibile generare il riempimento dei seguenti oggetti; nessun dato è stato inviato:</translation>
    </message>
    <message>
        <source>请加大填充间距或缩小对象后再试。</source>
        <translation>Aumentare la spaziatura del riempimento o ridurre gli oggetti, quindi riprovare.</translation>
    </message>
    <message>
        <source>以下对象的源文件在工程中找不到，这些对象没有可标刻的内容，未发送任何数据：</source>
        <translation>I file sorgente dei seguenti oggetti mancano nel progetto, quindi questi oggetti non hanno nulla da marcare. Non è stato inviato nulla:</translation>
    </message>
    <message>
        <source>请重新导入这些文件，或删除这些对象后再试。</source>
        <translation>Importare di nuovo questi file o eliminare questi oggetti e riprovare.</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenza (kHz)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>控制器没有报告激光器类型（$LATY），不知道测试图形会用哪个激光器标出。</source>
        <translation>Il controller non ha comunicato il tipo di laser ($LATY): non si sa con quale laser verrebbe marcato il motivo di prova.</translation>
    </message>
    <message>
        <source>请在“设置 &gt; 激光器”中设置后再试。</source>
        <translation>Impostalo in “Impostazioni &gt; Laser” e riprova.</translation>
    </message>
    <message>
        <source>以下对象的图片或图纸没有被完整读取，这些对象没有可标刻的内容，未发送任何数据：</source>
        <translation>L&apos;immagine o il disegno dei seguenti oggetti non è mai stato letto per intero; questi oggetti non hanno nulla da marcare. Non è stato inviato nulla:</translation>
    </message>
    <message>
        <source>以下对象的参数超出允许范围，未发送任何数据：</source>
        <translation>I parametri di questi oggetti sono fuori dall’intervallo consentito; non è stato inviato nulla:</translation>
    </message>
    <message>
        <source>请在标刻面板中改正后再试。</source>
        <translation>Correggerli nel pannello di marcatura e riprovare.</translation>
    </message>
    <message>
        <source>以下颜色的参数超出允许范围，未发送任何数据：</source>
        <translation>Questi colori hanno parametri fuori dall&apos;intervallo consentito; non è stato inviato nulla:</translation>
    </message>
    <message>
        <source>请在彩图打标的“高级”中改正这些颜色后再试。</source>
        <translation>Correggere questi colori in «Avanzate» della marcatura di immagini a colori e riprovare.</translation>
    </message>
    <message>
        <source>填充%1：</source>
        <translation>Riempimento %1: </translation>
    </message>
    <message>
        <source>填充：</source>
        <translation>Riempimento: </translation>
    </message>
    <message>
        <source>%1（图层“%2”）</source>
        <translation>%1 (livello «%2»)</translation>
    </message>
</context>
<context>
    <name>LaserParamRanges</name>
    <message>
        <source>%1 应在 %2 ~ %3 之间（脉宽 %4 的上限）</source>
        <translation>%1 deve essere compreso tra %2 e %3 (limite della larghezza impulso %4)</translation>
    </message>
    <message>
        <source>%1 应在 %2 ~ %3 之间</source>
        <translation>%1 deve essere compreso tra %2 e %3</translation>
    </message>
    <message>
        <source>%1 应大于 %2 且不超过 %3</source>
        <translation>%1 deve essere maggiore di %2 e al massimo %3</translation>
    </message>
</context>
<context>
    <name>LaserProgressDialog</name>
    <message>
        <source>正在处理中...</source>
        <translation>Elaborazione...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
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
        <translation>Sorgente laser 0</translation>
    </message>
    <message>
        <source>激光光源1</source>
        <translation>Sorgente laser 1</translation>
    </message>
    <message>
        <source>指引光</source>
        <translation>Luce guida</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Sorgente laser</translation>
    </message>
    <message>
        <source>指引速度(mm/s)</source>
        <translation>Velocità puntatore (mm/s)</translation>
    </message>
    <message>
        <source>喷码速度(mm/s)</source>
        <translation>Velocità marcatura (mm/s)</translation>
    </message>
    <message>
        <source>跳转速度(mm/s)</source>
        <translation>Velocità salto (mm/s)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potenza (%)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenza (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Larghezza impulso (ns)</translation>
    </message>
    <message>
        <source>跳转延时(μs)</source>
        <translation>Ritardo salto (μs)</translation>
    </message>
    <message>
        <source>打点延时(μs)</source>
        <translation>Ritardo punto (μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>Ritardo angolo (μs)</translation>
    </message>
    <message>
        <source>开光延时(μs)</source>
        <translation>Ritardo accensione laser (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Ritardo spegnimento laser (μs)</translation>
    </message>
    <message>
        <source>激光参数默认</source>
        <translation>Parametri laser predefiniti</translation>
    </message>
    <message>
        <source>功率映射</source>
        <translation>Mappatura potenza</translation>
    </message>
    <message>
        <source>UV参数</source>
        <translation>Parametri UV</translation>
    </message>
    <message>
        <source>PWM反相</source>
        <translation>Inverti PWM</translation>
    </message>
    <message>
        <source>GATE反相</source>
        <translation>Inverti GATE</translation>
    </message>
    <message>
        <source>MOPA参数</source>
        <translation>Parametri MOPA</translation>
    </message>
    <message>
        <source>功率锁存延时时间(μs)</source>
        <translation>Ritardo latch potenza (μs)</translation>
    </message>
    <message>
        <source>Mo延时时间(ms)</source>
        <translation>Ritardo MO (ms)</translation>
    </message>
    <message>
        <source>脉宽频率参数表</source>
        <translation>Tabella larghezza impulso e frequenza</translation>
    </message>
    <message>
        <source>激光器状态输入</source>
        <translation>Ingressi stato laser</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>S1反相</source>
        <translation>Inverti S1</translation>
    </message>
    <message>
        <source>S2反相</source>
        <translation>Inverti S2</translation>
    </message>
    <message>
        <source>外部光源</source>
        <translation>Sorgente esterna</translation>
    </message>
    <message>
        <source>预电离</source>
        <translation>Preionizzazione</translation>
    </message>
    <message>
        <source>预电离频率</source>
        <translation>Frequenza preionizzazione</translation>
    </message>
    <message>
        <source>预电离功率</source>
        <translation>Potenza preionizzazione</translation>
    </message>
    <message>
        <source>红光控制输出</source>
        <translation>Uscita luce rossa</translation>
    </message>
    <message>
        <source>指引红光(RL1)常出光</source>
        <translation>Luce rossa guida (RL1) sempre accesa</translation>
    </message>
    <message>
        <source>对焦红光(RL2)常出光</source>
        <translation>Luce rossa di fuoco (RL2) sempre accesa</translation>
    </message>
    <message>
        <source>Fiber</source>
        <translation>Fibra</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
</context>
<context>
    <name>LayerFileParams</name>
    <message>
        <source>图层文件“%1”的填充间距“%2”不是大于 0 的数值（允许范围 %3）</source>
        <translation>La spaziatura di riempimento &quot;%2&quot; nel file del livello &quot;%1&quot; non è un numero maggiore di 0 (intervallo consentito %3)</translation>
    </message>
</context>
<context>
    <name>LiftPulses</name>
    <message>
        <source>步进深度 %1 mm 无法由Z轴走出：每个脉冲 %2 mm，最接近的深度为 %3 mm 和 %4 mm，请输入其中之一。</source>
        <translation>L&apos;asse Z non può percorrere una profondità di passo di %1 mm: un impulso è %2 mm, le profondità più vicine sono %3 mm e %4 mm; inserire una di esse.</translation>
    </message>
</context>
<context>
    <name>ListItemDelegate</name>
    <message>
        <source>蓝光</source>
        <translation>Luce blu</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Luce rossa</translation>
    </message>
    <message>
        <source>红光/蓝光</source>
        <translation>Luce rossa/blu</translation>
    </message>
</context>
<context>
    <name>MarerialCutPreviewWindow</name>
    <message>
        <source>预览</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Speed: %1 毫米/秒</source>
        <translation>Velocità: %1 mm/s</translation>
    </message>
    <message>
        <source>Frequency: %1 kHz</source>
        <translation>Frequenza: %1 kHz</translation>
    </message>
    <message>
        <source>Pulse: %1 ns</source>
        <translation>Impulso: %1 ns</translation>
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
        <translation>Giallo</translation>
    </message>
    <message>
        <source>青蓝色</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>浅黄绿色</source>
        <translation>Giallo-verde chiaro</translation>
    </message>
    <message>
        <source>渐变粉</source>
        <translation>Rosa sfumato</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>粉褐色</source>
        <translation>Marrone rosato</translation>
    </message>
    <message>
        <source>橙白色</source>
        <translation>Arancio-bianco</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>颜色色号：</source>
        <translation>Numero colore:</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>修改颜色色号</source>
        <translation>Cambia numero colore</translation>
    </message>
    <message>
        <source>修改色号名称</source>
        <translation>Rinomina colore</translation>
    </message>
    <message>
        <source>修改标刻参数</source>
        <translation>Modifica parametri marcatura</translation>
    </message>
    <message>
        <source>修改填充参数</source>
        <translation>Modifica parametri riempimento</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>导入配置文件</source>
        <translation>Importa file impostazioni</translation>
    </message>
    <message>
        <source>导出配置文件</source>
        <translation>Esporta file impostazioni</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请先选择一个颜色项</source>
        <translation>Scegliere prima un colore</translation>
    </message>
    <message>
        <source>选中的项无效</source>
        <translation>La voce scelta non è valida</translation>
    </message>
    <message>
        <source>新颜色%1</source>
        <translation>Nuovo colore %1</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Scegli colore</translation>
    </message>
    <message>
        <source>设置颜色名称</source>
        <translation>Imposta nome colore</translation>
    </message>
    <message>
        <source>颜色名称</source>
        <translation>Nome colore</translation>
    </message>
    <message>
        <source>请先选择要删除的颜色项</source>
        <translation>Scegliere prima i colori da eliminare</translation>
    </message>
    <message>
        <source>确定要删除选中的 %1 个颜色吗？此操作不可撤销。</source>
        <translation>Eliminare i %1 colori scelti? L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>确定要删除颜色&quot;%1&quot;吗？此操作不可撤销。</source>
        <translation>Eliminare il colore &quot;%1&quot;? L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>确定要删除当前选中的颜色吗？此操作不可撤销。</source>
        <translation>Eliminare il colore scelto? L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <source>导出色号配置</source>
        <translation>Esporta impostazioni colore</translation>
    </message>
    <message>
        <source>配置文件 (*.ini)</source>
        <translation>File impostazioni (*.ini)</translation>
    </message>
    <message>
        <source>未找到当前配置文件，无法导出。</source>
        <translation>Il file di impostazioni corrente non è stato trovato, niente da esportare.</translation>
    </message>
    <message>
        <source>配置文件已成功导出！</source>
        <translation>File impostazioni esportato!</translation>
    </message>
    <message>
        <source>导入色号配置</source>
        <translation>Importa impostazioni colore</translation>
    </message>
    <message>
        <source>确认导入</source>
        <translation>Conferma importazione</translation>
    </message>
    <message>
        <source>导入新配置将覆盖当前所有色号设置。</source>
        <translation>L&apos;importazione sostituisce tutte le impostazioni colore attuali.</translation>
    </message>
    <message>
        <source>此操作不可撤销，确定继续吗？</source>
        <translation>L&apos;operazione non può essere annullata. Continuare?</translation>
    </message>
    <message>
        <source>确定导入</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>选中的文件无效。</source>
        <translation>Il file scelto non è valido.</translation>
    </message>
    <message>
        <source>无法创建配置目录。</source>
        <translation>Impossibile creare la cartella delle impostazioni.</translation>
    </message>
    <message>
        <source>无法读取源文件：%1</source>
        <translation>Impossibile leggere il file sorgente: %1</translation>
    </message>
    <message>
        <source>无法写入配置文件：%1</source>
        <translation>Impossibile scrivere il file di impostazioni: %1</translation>
    </message>
    <message>
        <source>配置文件导入成功！界面已刷新。</source>
        <translation>File impostazioni importato! La vista è stata aggiornata.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation>Esportazione non riuscita: %1</translation>
    </message>
    <message>
        <source>当前色号设置未更改。</source>
        <translation>Le impostazioni dei colori attuali non sono state modificate.</translation>
    </message>
</context>
<context>
    <name>MarkColoursWidget</name>
    <message>
        <source>打彩图预览</source>
        <translation>Anteprima marcatura a colori</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>图像为空，无法显示</source>
        <translation>L&apos;immagine è vuota e non può essere mostrata</translation>
    </message>
    <message>
        <source>提取轮廓</source>
        <translation>Estrai contorni</translation>
    </message>
    <message>
        <source>正在处理中...</source>
        <translation>Elaborazione...</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>正在提取轮廓，请等待完成后再关闭窗口!</source>
        <translation>Estrazione contorni in corso; attendere il termine prima di chiudere la finestra!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>轮廓%1</source>
        <translation>Contorno %1</translation>
    </message>
    <message>
        <source>自动配色</source>
        <translation>Colori automatici</translation>
    </message>
    <message>
        <source>当前没有可重新配色的轮廓</source>
        <translation>Nessun contorno da ricolorare</translation>
    </message>
    <message>
        <source>无法获取原始图像</source>
        <translation>L&apos;immagine originale non è disponibile</translation>
    </message>
    <message>
        <source>确定重新配色</source>
        <translation>Ricolora</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>重新自动配色</source>
        <translation>Ricolora automaticamente</translation>
    </message>
    <message>
        <source>这将重置所有轮廓的色号配置，并根据图像颜色重新自动分配。
确定要继续吗？</source>
        <translation>Questa operazione reimposta il colore di ogni contorno e ne assegna di nuovi in base ai colori dell&apos;immagine.
Continuare?</translation>
    </message>
    <message>
        <source>无对应色组名</source>
        <translation>Nessun gruppo colore corrispondente</translation>
    </message>
    <message>
        <source>未找到色组名</source>
        <translation>Gruppo colore non trovato</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <source>确定要删除当前选中的轮廓吗？此操作不可撤销。</source>
        <translation>Eliminare il contorno scelto? L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>选择笔号颜色</source>
        <translation>Scegli colore penna</translation>
    </message>
    <message>
        <source>选择高亮颜色</source>
        <translation>Scegli colore evidenziazione</translation>
    </message>
    <message>
        <source>轮廓号：</source>
        <translation>N. contorno:</translation>
    </message>
    <message>
        <source>当前色组名：</source>
        <translation>Nome gruppo colore:</translation>
    </message>
    <message>
        <source>设置色号</source>
        <translation>Imposta numero colore</translation>
    </message>
    <message>
        <source>色组号：</source>
        <translation>Gruppo colore:</translation>
    </message>
    <message>
        <source>色组号:</source>
        <translation>Gruppo colore:</translation>
    </message>
    <message>
        <source>色组名：</source>
        <translation>Nome gruppo:</translation>
    </message>
    <message>
        <source>清除当前色号</source>
        <translation>Cancella numero colore</translation>
    </message>
    <message>
        <source>删除轮廓</source>
        <translation>Elimina contorno</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>显示所有轮廓号</source>
        <translation>Mostra tutti i numeri di contorno</translation>
    </message>
    <message>
        <source>只显示选中轮廓号</source>
        <translation>Mostra solo i numeri dei contorni selezionati</translation>
    </message>
    <message>
        <source>设置编号颜色</source>
        <translation>Colore numeri</translation>
    </message>
    <message>
        <source>专注模式</source>
        <translation>Modalità concentrazione</translation>
    </message>
    <message>
        <source>设置高亮轮廓粗细</source>
        <translation>Spessore evidenziazione</translation>
    </message>
    <message>
        <source>设置高亮轮廓颜色</source>
        <translation>Colore evidenziazione</translation>
    </message>
    <message>
        <source>颜色库为空，请先在颜色库中添加颜色</source>
        <translation>La libreria colori è vuota; aggiungere prima dei colori</translation>
    </message>
    <message>
        <source>色号%1</source>
        <translation>Colore %1</translation>
    </message>
    <message>
        <source>颜色“%1”：%2</source>
        <translation>Colore «%1»: %2</translation>
    </message>
    <message>
        <source>彩色图像</source>
        <translation>Immagine a colori</translation>
    </message>
    <message>
        <source>正在提取彩色图像轮廓…</source>
        <translation>Estrazione dei contorni dell’immagine a colori…</translation>
    </message>
</context>
<context>
    <name>MarkParamRules</name>
    <message>
        <source>速度(mm/s)</source>
        <translation>Velocità (mm/s)</translation>
    </message>
    <message>
        <source>功率%</source>
        <translation>Potenza %</translation>
    </message>
    <message>
        <source>标刻次数</source>
        <translation>Numero di marcature</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Larghezza d’impulso</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenza (kHz)</translation>
    </message>
    <message>
        <source>电机速度</source>
        <translation>Velocità del motore</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>Ritardo</translation>
    </message>
</context>
<context>
    <name>MarkSettingsWidget</name>
    <message>
        <source>蓝光</source>
        <translation>Luce blu</translation>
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
        <translation>Sorgente esterna</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>Usa</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Non usare</translation>
    </message>
    <message>
        <source>厚度：</source>
        <translation>Spessore:</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>设备未连接，厚度未发送</source>
        <translation>Il dispositivo non è connesso; lo spessore non è stato inviato</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>沒有对象进行加工</source>
        <translation>Nessun oggetto da marcare</translation>
    </message>
    <message>
        <source>沒有对象可以进行预览</source>
        <translation>Nessun oggetto per l&apos;anteprima</translation>
    </message>
    <message>
        <source>当前激光器处于报警状态</source>
        <translation>Il laser è in allarme</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Generazione dati laser</translation>
    </message>
    <message>
        <source>当前发送进度</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>当前进度</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>正在标刻中...</source>
        <translation>Marcatura...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Anteprima in corso</translation>
    </message>
    <message>
        <source>红光数据已发送</source>
        <translation>Dati luce rossa inviati</translation>
    </message>
    <message>
        <source>打标数据已发送</source>
        <translation>Dati di marcatura inviati</translation>
    </message>
    <message>
        <source>当前生成进度</source>
        <translation>Generazione</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>Il laser non è connesso; verificarlo e riprovare!</translation>
    </message>
    <message>
        <source>标刻设置</source>
        <translation>Marcatura</translation>
    </message>
    <message>
        <source>标刻模式</source>
        <translation>Modalità di marcatura</translation>
    </message>
    <message>
        <source>平面标刻</source>
        <translation>Marcatura piana</translation>
    </message>
    <message>
        <source>滚轴标刻</source>
        <translation>Marcatura a rullo</translation>
    </message>
    <message>
        <source>夹爪标刻</source>
        <translation>Marcatura con pinza</translation>
    </message>
    <message>
        <source>扩幅标刻</source>
        <translation>Marcatura con estensione campo</translation>
    </message>
    <message>
        <source>批量打标</source>
        <translation>Marcatura in serie</translation>
    </message>
    <message>
        <source>直径：</source>
        <translation>Diametro:</translation>
    </message>
    <message>
        <source>图层</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Sorgente laser</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Luce rossa</translation>
    </message>
    <message>
        <source>是否加工</source>
        <translation>Lavorazione</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Autofocus</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Larghezza impulso</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenza (kHz)</translation>
    </message>
    <message>
        <source>功率%</source>
        <translation>Potenza %</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Velocità (mm/s)</translation>
    </message>
    <message>
        <source>电机速度</source>
        <translation>Velocità motore</translation>
    </message>
    <message>
        <source>标刻次数</source>
        <translation>Passate</translation>
    </message>
    <message>
        <source>选择加工</source>
        <translation>Solo selezionati</translation>
    </message>
    <message>
        <source>连续加工</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>关闭背景图</source>
        <translation>Nascondi sfondo</translation>
    </message>
    <message>
        <source>指示轮廓</source>
        <translation>Mostra contorno</translation>
    </message>
    <message>
        <source>自动对焦：</source>
        <translation>Autofocus:</translation>
    </message>
    <message>
        <source>批量填充:</source>
        <translation>Riempimento in serie:</translation>
    </message>
    <message>
        <source>打开相机</source>
        <translation>Apri telecamera</translation>
    </message>
    <message>
        <source>设置模版</source>
        <translation>Imposta modello</translation>
    </message>
    <message>
        <source>关闭相机</source>
        <translation>Chiudi telecamera</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>批量填充</source>
        <translation>Riempimento in serie</translation>
    </message>
    <message>
        <source>第%1个对象</source>
        <translation>Oggetto %1</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>对象</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>以下对象的填充未能生成，对象现在不带这些填充，开始打标或预览时会被拒绝：</source>
        <translation>Non è stato possibile generare il riempimento dei seguenti oggetti; ora ne sono privi e l&apos;avvio o l&apos;anteprima verranno rifiutati:</translation>
    </message>
    <message>
        <source>请加大填充间距或缩小对象后再试。</source>
        <translation>Aumentare la spaziatura del riempimento o ridurre gli oggetti, quindi riprovare.</translation>
    </message>
    <message>
        <source>已勾选“%1”，但没有选中任何对象，未发送任何数据。
请先选中要加工的对象，或取消勾选“%1”后再试。</source>
        <translation>“%1” è selezionato ma nessun oggetto è selezionato; non è stato inviato nulla.
Seleziona gli oggetti da marcare, oppure deseleziona “%1”, e riprova.</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>%1：控制器的脉宽表中没有 %2 ns，最接近的是 %3 ns</source>
        <translation>%1: la tabella delle larghezze d’impulso del controller non contiene %2 ns; la più vicina è %3 ns</translation>
    </message>
    <message>
        <source>图层未应用，对象未做任何更改。</source>
        <translation>Il livello non è stato applicato; l&apos;oggetto non è stato modificato.</translation>
    </message>
    <message>
        <source>彩色图像处理已取消，未生成激光数据</source>
        <translation>Elaborazione dell’immagine a colori annullata; nessun dato laser generato</translation>
    </message>
    <message>
        <source>%1：控制器只接受整毫米的夹爪直径，%2 mm 无法发送</source>
        <translation>%1: il controller accetta il diametro della pinza solo in millimetri interi; %2 mm non può essere inviato</translation>
    </message>
    <message>
        <source>未发送任何数据。</source>
        <translation>Non è stato inviato nulla.</translation>
    </message>
</context>
<context>
    <name>MarkTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>打标</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>预估时间：</source>
        <translation>Tempo stimato:</translation>
    </message>
    <message>
        <source>计时时间：</source>
        <translation>Tempo trascorso:</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Riprendi</translation>
    </message>
</context>
<context>
    <name>MatchManage</name>
    <message>
        <source>流水线移动中...</source>
        <translation>Nastro in movimento...</translation>
    </message>
    <message>
        <source>视觉定位中...</source>
        <translation>Posizionamento visivo...</translation>
    </message>
    <message>
        <source>激光标刻中...</source>
        <translation>Marcatura laser...</translation>
    </message>
    <message>
        <source>USB连接已经断开</source>
        <translation>Connessione USB interrotta</translation>
    </message>
    <message>
        <source>网络已断开</source>
        <translation>Rete disconnessa</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>无法打开文件进行追加写入!</source>
        <translation>Impossibile aprire il file per aggiungere dati!</translation>
    </message>
    <message>
        <source>缺少模版偏移参数，请重新设置模版</source>
        <translation>Parametri di offset del modello mancanti; reimpostare il modello</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>Il laser non è connesso; verificarlo e riprovare!</translation>
    </message>
    <message>
        <source>已发送自动对焦指令，设备正在对焦</source>
        <translation>Comando di messa a fuoco automatica inviato; il dispositivo sta mettendo a fuoco.</translation>
    </message>
    <message>
        <source>打标数据生成失败：%1</source>
        <translation>Impossibile creare i dati di marcatura: %1</translation>
    </message>
</context>
<context>
    <name>MaterialDepotWidget</name>
    <message>
        <source>材料库</source>
        <translation>Libreria materiali</translation>
    </message>
    <message>
        <source>选择库</source>
        <translation>Scegli libreria</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>取消加载</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>管理库</source>
        <translation>Gestisci librerie</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>从层
新建</source>
        <translation>Nuovo da
livello</translation>
    </message>
    <message>
        <source>编辑参数</source>
        <translation>Modifica parametri</translation>
    </message>
    <message>
        <source>编辑描述</source>
        <translation>Modifica descrizione</translation>
    </message>
    <message>
        <source>对象参数导入</source>
        <translation>Importa parametri oggetto</translation>
    </message>
    <message>
        <source>重复</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>材料名称</source>
        <translation>Nome materiale</translation>
    </message>
    <message>
        <source>厚度</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>无厚度</source>
        <translation>Nessuno spessore</translation>
    </message>
    <message>
        <source>毫米</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>请先选择一个描述项！</source>
        <translation>Scegliere prima una descrizione!</translation>
    </message>
    <message>
        <source>请选择具体的描述项进行导入！</source>
        <translation>Scegliere una voce di descrizione in cui importare!</translation>
    </message>
    <message>
        <source>该配置项没有可分配的参数！</source>
        <translation>Questa voce non ha parametri da assegnare!</translation>
    </message>
    <message>
        <source>请先选中视图中的一个对象！</source>
        <translation>Selezionare prima un oggetto nella vista!</translation>
    </message>
    <message>
        <source>请先选择材料库中的一个描述项！</source>
        <translation>Scegliere prima una descrizione nella libreria materiali!</translation>
    </message>
    <message>
        <source>请选择具体的描述项（第二层子项）进行参数导入！</source>
        <translation>Scegliere una voce di descrizione (secondo livello) che riceva i parametri!</translation>
    </message>
    <message>
        <source>对象参数已成功导入到当前选中项！</source>
        <translation>I parametri dell&apos;oggetto sono stati applicati alla voce scelta!</translation>
    </message>
    <message>
        <source>请补全内容：材料名称不能为空！</source>
        <translation>Incompleto: il nome del materiale non può essere vuoto!</translation>
    </message>
    <message>
        <source>请补全内容：标题不能为空！</source>
        <translation>Incompleto: il titolo non può essere vuoto!</translation>
    </message>
    <message>
        <source>请补全内容：描述不能为空！</source>
        <translation>Incompleto: la descrizione non può essere vuota!</translation>
    </message>
    <message>
        <source>该配置已存在，无需重复添加！</source>
        <translation>Questa voce esiste già!</translation>
    </message>
    <message>
        <source>请选择具体的描述项（第二层子项）进行删除！</source>
        <translation>Scegliere una voce di descrizione (secondo livello) da eliminare!</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <source>确定要删除该描述项吗？</source>
        <translation>Eliminare questa descrizione?</translation>
    </message>
    <message>
        <source>&lt;无库&gt;</source>
        <translation>&lt;nessuna libreria&gt;</translation>
    </message>
    <message>
        <source>(文件缺失)</source>
        <translation>(file mancante)</translation>
    </message>
    <message>
        <source>加载库</source>
        <translation>Carica libreria</translation>
    </message>
    <message>
        <source>Material Library (*.cot)</source>
        <translation>Libreria materiali (*.cot)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>选择的文件不存在！</source>
        <translation>Il file scelto non esiste!</translation>
    </message>
    <message>
        <source>加载库文件失败！</source>
        <translation>Impossibile caricare il file della libreria!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>保存文件失败！</source>
        <translation>Impossibile salvare il file!</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>Salvato!</translation>
    </message>
    <message>
        <source>新建库</source>
        <translation>Nuova libreria</translation>
    </message>
    <message>
        <source>当前库中有未保存的内容，是否先保存？</source>
        <translation>La libreria corrente ha modifiche non salvate. Salvarle prima?</translation>
    </message>
    <message>
        <source>保存库</source>
        <translation>Salva libreria</translation>
    </message>
    <message>
        <source>保存更改</source>
        <translation>Salva modifiche</translation>
    </message>
    <message>
        <source>当前有未保存的更改，是否保存为库文件？</source>
        <translation>Ci sono modifiche non salvate. Salvarle come file di libreria?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>库加载失败</source>
        <translation>Impossibile caricare la libreria</translation>
    </message>
    <message>
        <source>库加载失败: %1
是否取消链接该库？</source>
        <translation>Impossibile caricare la libreria: %1
Scollegare questa libreria?</translation>
    </message>
    <message>
        <source>取消链接库</source>
        <translation>Scollega libreria</translation>
    </message>
    <message>
        <source>当前未选中任何库！</source>
        <translation>Nessuna libreria scelta!</translation>
    </message>
    <message>
        <source>确认移除</source>
        <translation>Conferma rimozione</translation>
    </message>
    <message>
        <source>取消加载的库不再由任何设备使用。
您要将其从列表中移除吗？</source>
        <translation>La libreria scaricata non è più usata da alcun dispositivo.
Rimuoverla dall&apos;elenco?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>默认项无法重命名！</source>
        <translation>La voce predefinita non può essere rinominata!</translation>
    </message>
    <message>
        <source>文件缺失，无法重命名！</source>
        <translation>Il file manca e non può essere rinominato!</translation>
    </message>
    <message>
        <source>名称不能为空！</source>
        <translation>Il nome non può essere vuoto!</translation>
    </message>
    <message>
        <source>不能使用该名称！</source>
        <translation>Questo nome non può essere usato!</translation>
    </message>
    <message>
        <source>名称已存在</source>
        <translation>Nome già esistente</translation>
    </message>
    <message>
        <source>该名称已存在，是否覆盖其内容？</source>
        <translation>Questo nome esiste già. Sostituirne il contenuto?</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>操作失败！请检查文件是否被占用。</source>
        <translation>Operazione non riuscita! Verificare se il file è in uso.</translation>
    </message>
    <message>
        <source>文件重命名失败！请检查文件是否被占用。</source>
        <translation>Impossibile rinominare il file! Verificare se è in uso.</translation>
    </message>
    <message>
        <source>请先加载一个有效的库作为基准！</source>
        <translation>Caricare prima una libreria valida come base!</translation>
    </message>
    <message>
        <source>选择要合并的库</source>
        <translation>Scegli libreria da unire</translation>
    </message>
    <message>
        <source>库合并成功，并已自动加载！</source>
        <translation>Librerie unite e caricate!</translation>
    </message>
    <message>
        <source>将库另存为</source>
        <translation>Salva libreria con nome</translation>
    </message>
    <message>
        <source>合并库</source>
        <translation>Unisci librerie</translation>
    </message>
    <message>
        <source>未命名库</source>
        <translation>Libreria senza nome</translation>
    </message>
    <message>
        <source>材料库文件不完整或已损坏（缺少 %1）</source>
        <translation>il file della libreria materiali è incompleto o danneggiato (manca %1)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>材料“%1”的以下参数超出允许范围，未导入任何参数：</source>
        <translation>I seguenti parametri del materiale «%1» sono fuori dall&apos;intervallo consentito; non è stato importato alcun parametro:</translation>
    </message>
    <message>
        <source>请在材料库中修改后再导入。</source>
        <translation>Correggerli nella libreria dei materiali, quindi importare di nuovo.</translation>
    </message>
    <message>
        <source>图层“%1”的以下参数不能存入材料库，材料库未做任何更改：</source>
        <translation>I seguenti parametri del livello &quot;%1&quot; non possono essere salvati nella libreria dei materiali; la libreria non è stata modificata:</translation>
    </message>
    <message>
        <source>请在图层参数中改正后再试。</source>
        <translation>Correggerli nei parametri del livello e riprovare.</translation>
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
        <translation>Titolo</translation>
    </message>
    <message>
        <source>垂直/行</source>
        <translation>Verticale/righe</translation>
    </message>
    <message>
        <source>水平/列</source>
        <translation>Orizzontale/colonne</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>数量：</source>
        <translation>Quantità:</translation>
    </message>
    <message>
        <source>参数：</source>
        <translation>Parametro:</translation>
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
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>Y中心：</source>
        <translation>Centro Y:</translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>X中心：</source>
        <translation>Centro X:</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Cornice</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>编辑材料设置</source>
        <translation>Modifica impostazioni materiale</translation>
    </message>
    <message>
        <source>编辑文本设置</source>
        <translation>Modifica impostazioni testo</translation>
    </message>
    <message>
        <source>编辑边缘设置</source>
        <translation>Modifica impostazioni bordo</translation>
    </message>
    <message>
        <source>启用文本</source>
        <translation>Abilita testo</translation>
    </message>
    <message>
        <source>启用边缘</source>
        <translation>Abilita bordo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>毫米</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>材料测试</source>
        <translation>Test materiali</translation>
    </message>
    <message>
        <source>将当前值保存为预设</source>
        <translation>Salva valori attuali come preset</translation>
    </message>
    <message>
        <source>删除当前所选的预设</source>
        <translation>Elimina il preset scelto</translation>
    </message>
    <message>
        <source>导入预设</source>
        <translation>Importa preset</translation>
    </message>
    <message>
        <source>导出预设</source>
        <translation>Esporta preset</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>Collegare prima il dispositivo</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>走边框失败</source>
        <translation>Tracciatura cornice non riuscita</translation>
    </message>
    <message>
        <source>开始失败</source>
        <translation>Avvio non riuscito</translation>
    </message>
    <message>
        <source>正在生成数据</source>
        <translation>Generazione dati</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Invio dati laser</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>-----内置预设-----</source>
        <translation>-----Preset integrati-----</translation>
    </message>
    <message>
        <source>-----用户预设-----</source>
        <translation>-----Preset utente-----</translation>
    </message>
    <message>
        <source>预设名称</source>
        <translation>Nome preset</translation>
    </message>
    <message>
        <source>(副本)</source>
        <translation>(copia)</translation>
    </message>
    <message>
        <source>覆盖预设</source>
        <translation>Sovrascrivi preset</translation>
    </message>
    <message>
        <source>预设 %1 与 %2 保存在同一个文件中，是否覆盖预设 %1？</source>
        <translation>I preset %1 e %2 sono salvati nello stesso file. Sovrascrivere il preset %1?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>删除材料测试预设</source>
        <translation>Elimina preset test materiali</translation>
    </message>
    <message>
        <source>您确定要删除预设 %1 吗？</source>
        <translation>Eliminare il preset %1?</translation>
    </message>
    <message>
        <source>选择导入文件</source>
        <translation>Scegli file da importare</translation>
    </message>
    <message>
        <source>PELK 文件 (*.pelk)</source>
        <translation>File PELK (*.pelk)</translation>
    </message>
    <message>
        <source>文件格式不正确</source>
        <translation>Formato file non corretto</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>间隔</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>通过次数</source>
        <translation>Passate</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Q脉冲宽度</source>
        <translation>Larghezza impulso Q</translation>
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
        <translation>%1: numero</translation>
    </message>
    <message>
        <source>%1 高度</source>
        <translation>%1: altezza</translation>
    </message>
    <message>
        <source>%1 宽度</source>
        <translation>%1: larghezza</translation>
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
        <translation>%1: %2 minimo</translation>
    </message>
    <message>
        <source>%1 %2最大值</source>
        <translation>%1: %2 massimo</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>未发送任何数据。</source>
        <translation>Nessun dato è stato inviato.</translation>
    </message>
    <message>
        <source>%1：功率从 %2% 到 %3% 分 %4 步，第 %5 步为 %6%，而标刻只能按 1% 的步长。请改变最小值、最大值或数量。</source>
        <translation>%1: una potenza da %2% a %3% in %4 passi dà %6% al passo %5, ma la marcatura procede solo a passi dell&apos;1%. Modificare il minimo, il massimo o il numero.</translation>
    </message>
</context>
<context>
    <name>MaterialParWidget</name>
    <message>
        <source>当前没有可导出的图层配置！</source>
        <translation>Nessuna impostazione di livello da esportare!</translation>
    </message>
    <message>
        <source>成功导出 %1 个图层配置到：
%2</source>
        <translation>%1 impostazioni di livello esportate in:
%2</translation>
    </message>
    <message>
        <source>导入失败：无法打开文件！</source>
        <translation>Importazione non riuscita: impossibile aprire il file!</translation>
    </message>
    <message>
        <source>导入失败：文件格式错误或已损坏！</source>
        <translation>Importazione non riuscita: file in formato errato o danneggiato!</translation>
    </message>
    <message>
        <source>导入失败：配置文件为空！</source>
        <translation>Importazione non riuscita: il file di impostazioni è vuoto!</translation>
    </message>
    <message>
        <source>成功导入 %1 个图层配置，界面已刷新！</source>
        <translation>%1 impostazioni di livello importate; la vista è stata aggiornata!</translation>
    </message>
    <message>
        <source>
其中覆盖本地同名图层 %1 个，旧配置已自动备份到 LayerConfig_Backup_xxx 目录。</source>
        <translation>
%1 livelli locali con lo stesso nome sono stati sostituiti; le vecchie impostazioni sono salvate nella cartella LayerConfig_Backup_xxx.</translation>
    </message>
    <message>
        <source>
%1 个图层配置无法写入，原文件保持不变。</source>
        <translation>
%1 impostazioni di livello non sono state scritte; i loro file restano invariati.</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Luce blu</translation>
    </message>
    <message>
        <source>红外调Q</source>
        <translation>IR Q-switch</translation>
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
        <translation>Sorgente esterna</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>图层参数设置</source>
        <translation>Parametri livello</translation>
    </message>
    <message>
        <source>MOPA</source>
        <translation>MOPA</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Riemp. a linee</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Riemp. unidirezionale</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Riemp. bidirezionale</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Riemp. a zigzag</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Riemp. bidirez. ottimizzato</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Riemp. zigzag ottimizzato</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Passate</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>打标速度(mm/s)</source>
        <translation>Velocità marcatura (mm/s)</translation>
    </message>
    <message>
        <source>轴速度(mm/s)</source>
        <translation>Velocità asse (mm/s)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potenza (%)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenza (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Larghezza impulso (ns)</translation>
    </message>
    <message>
        <source>开光延时(μs)</source>
        <translation>Ritardo accensione laser (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Ritardo spegnimento laser (μs)</translation>
    </message>
    <message>
        <source>喷码延时(μs)</source>
        <translation>Ritardo marcatura (μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>Ritardo angolo (μs)</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Sorgente laser</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>(关)</source>
        <translation>(off)</translation>
    </message>
    <message>
        <source>切口偏移(毫米)</source>
        <translation>Offset di taglio (mm)</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Abilita riempimento</translation>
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
        <translation>Spaziatura</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Rientro</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Tipo riempimento</translation>
    </message>
    <message>
        <source>图层名称</source>
        <translation>Nome livello</translation>
    </message>
    <message>
        <source>导入材料参数</source>
        <translation>Importa parametri materiale</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>导出图层参数</source>
        <translation>Esporta parametri livello</translation>
    </message>
    <message>
        <source>导入图层参数</source>
        <translation>Importa parametri livello</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>笔号</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Verso l&apos;esterno</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Verso l&apos;interno</translation>
    </message>
    <message>
        <source>返回标刻参数界面</source>
        <translation>Torna ai parametri di marcatura</translation>
    </message>
    <message>
        <source>图层名称不能为空！</source>
        <translation>Il nome del livello non può essere vuoto!</translation>
    </message>
    <message>
        <source>图层名称无效，请更换名称！</source>
        <translation>Il nome del livello non è valido; sceglierne un altro!</translation>
    </message>
    <message>
        <source>图层名称 &quot;%1&quot; 已存在，请更换名称！</source>
        <translation>Il livello &quot;%1&quot; esiste già; scegliere un altro nome!</translation>
    </message>
    <message>
        <source>图层重命名失败，文件可能被占用。</source>
        <translation>Impossibile rinominare il livello; il file potrebbe essere in uso.</translation>
    </message>
    <message>
        <source>设置材质名称</source>
        <translation>Imposta nome materiale</translation>
    </message>
    <message>
        <source>材质名称</source>
        <translation>Nome materiale</translation>
    </message>
    <message>
        <source>选择笔号颜色</source>
        <translation>Scegli colore penna</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>导出图层配置</source>
        <translation>Esporta impostazioni livello</translation>
    </message>
    <message>
        <source>图层配置文件 (*.json);;所有文件 (*)</source>
        <translation>File impostazioni livello (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>导入图层配置</source>
        <translation>Importa impostazioni livello</translation>
    </message>
    <message>
        <source>请先在图层列表中选中一个目标图层！</source>
        <translation>Scegliere prima un livello di destinazione nell&apos;elenco livelli!</translation>
    </message>
    <message>
        <source>重命名图层文件失败！</source>
        <translation>Impossibile rinominare il file del livello!</translation>
    </message>
    <message>
        <source>图层 &quot;%1&quot; 已重命名为 &quot;%2&quot; 并更新参数！</source>
        <translation>Livello &quot;%1&quot; rinominato in &quot;%2&quot; e parametri aggiornati!</translation>
    </message>
    <message>
        <source>已创建新图层 &quot;%1&quot; 并分配参数！</source>
        <translation>Nuovo livello &quot;%1&quot; creato con i parametri!</translation>
    </message>
    <message>
        <source>
以下文件没有可读取的参数，未导出：%1</source>
        <translation>
Questi file non contengono parametri leggibili e non sono stati esportati: %1</translation>
    </message>
    <message>
        <source>
其余 %1 个图层没有保存过参数（使用默认参数），未导出。</source>
        <translation>
Gli altri %1 livelli non sono mai stati salvati (usano i parametri predefiniti) e non sono stati esportati.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>材料“%1”的以下参数超出了图层允许的范围，未导入任何参数：</source>
        <translation>Questi valori del materiale “%1” sono fuori da quanto consente il livello; non è stato importato nulla:</translation>
    </message>
    <message>
        <source>请在材料库中修改后再导入。</source>
        <translation>Correggili nella libreria dei materiali, poi importa di nuovo.</translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation>Esportazione non riuscita: %1</translation>
    </message>
    <message>
        <source>
图层配置 %1 无效，未导入任何图层。</source>
        <translation>
La configurazione del livello %1 non è valida; nessun livello è stato importato.</translation>
    </message>
    <message>
        <source>导入失败：%1</source>
        <translation>Importazione non riuscita: %1</translation>
    </message>
    <message>
        <source>同名文件夹已存在</source>
        <translation>esiste già una cartella con questo nome</translation>
    </message>
    <message>
        <source>图层参数保存失败：%1</source>
        <translation>I parametri del livello non sono stati salvati: %1</translation>
    </message>
    <message>
        <source>%1：%2，应在 %3 之间</source>
        <translation>%1: %2, deve essere compreso in %3</translation>
    </message>
    <message>
        <source>以下笔号的修改尚未保存：%1
是否保存？</source>
        <translation>Le modifiche di queste penne non sono state salvate: %1
Salvarle?</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>MergeDepotWidget</name>
    <message>
        <source>合并库</source>
        <translation>Unisci librerie</translation>
    </message>
    <message>
        <source>结果:</source>
        <translation>Risultato:</translation>
    </message>
    <message>
        <source>如果是相同的名称：</source>
        <translation>Se i nomi coincidono:</translation>
    </message>
    <message>
        <source>将我的设置替换为新设置</source>
        <translation>Sostituisci le mie impostazioni con le nuove</translation>
    </message>
    <message>
        <source>保留原位置</source>
        <translation>Mantieni l&apos;originale</translation>
    </message>
    <message>
        <source>重命名新位置</source>
        <translation>Rinomina il nuovo</translation>
    </message>
    <message>
        <source>重命名原位置</source>
        <translation>Rinomina l&apos;originale</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>保存合并后的库</source>
        <translation>Salva libreria unita</translation>
    </message>
    <message>
        <source>Material Library (*.cot)</source>
        <translation>Libreria materiali (*.cot)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>保存文件失败！</source>
        <translation>Impossibile salvare il file!</translation>
    </message>
</context>
<context>
    <name>MessageboxDialog</name>
    <message>
        <source>是</source>
        <translation>Sì</translation>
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
        <translation>Annulla</translation>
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
        <translation>le coordinate del modello superano l&apos;intervallo calcolabile</translation>
    </message>
    <message>
        <source>模型没有尺寸：所有顶点都在同一点上</source>
        <translation>il modello non ha dimensioni: tutti i suoi vertici sono nello stesso punto</translation>
    </message>
    <message>
        <source>模型最长边 %1 mm，按最小比例 %2 缩放后仍有 %3 mm，超出了打标数据最多能表示的 %4 mm</source>
        <translation>il lato più lungo del modello misura %1 mm; anche alla scala minima, %2, misura ancora %3 mm, più dei %4 mm che i dati di marcatura possono rappresentare</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Riemp. unidirezionale</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Riemp. bidirezionale</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Riemp. a zigzag</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Riemp. bidirez. ottimizzato</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Riemp. zigzag ottimizzato</translation>
    </message>
    <message>
        <source>频率：</source>
        <translation>Frequenza:</translation>
    </message>
    <message>
        <source>功率：</source>
        <translation>Potenza:</translation>
    </message>
    <message>
        <source>速度：</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>脉宽：</source>
        <translation>Larghezza impulso:</translation>
    </message>
    <message>
        <source>加工次数：</source>
        <translation>Passate:</translation>
    </message>
    <message>
        <source>标刻参数</source>
        <translation>Parametri marcatura</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Abilita riempimento</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Riemp. a linee</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Spaziatura</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Rientro</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Tipo riempimento</translation>
    </message>
    <message>
        <source>填充参数</source>
        <translation>Parametri riempimento</translation>
    </message>
    <message>
        <source>修改标刻参数</source>
        <translation>Modifica parametri marcatura</translation>
    </message>
    <message>
        <source>修改填充参数</source>
        <translation>Modifica parametri riempimento</translation>
    </message>
</context>
<context>
    <name>NumberField</name>
    <message>
        <source>%1：请输入“最小-最大”两个数值，例如 %2（允许范围 %3）</source>
        <translation>%1: inserire due valori nella forma «minimo-massimo», per esempio %2 (intervallo consentito %3)</translation>
    </message>
    <message>
        <source>%1：最小值 %2 大于最大值 %3</source>
        <translation>%1: il minimo %2 è maggiore del massimo %3</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>NumberRule</name>
    <message>
        <source>%1：未填写数值（允许范围 %2）</source>
        <translation>%1: nessun valore inserito (intervallo consentito %2)</translation>
    </message>
    <message>
        <source>%1：“%2”不是数字（允许范围 %3）</source>
        <translation>%1: «%2» non è un numero (intervallo consentito %3)</translation>
    </message>
    <message>
        <source>%1：“%2”的写法不明确：请用“%3”作小数点，不要使用千位分隔符（允许范围 %4）</source>
        <translation>%1: «%2» è ambiguo: usare «%3» come separatore decimale, senza separatori delle migliaia (intervallo consentito %4)</translation>
    </message>
    <message>
        <source>%1：“%2”必须是整数（允许范围 %3）</source>
        <translation>%1: «%2» deve essere un numero intero (intervallo consentito %3)</translation>
    </message>
    <message>
        <source>%1：“%2”最多只能有 %3 位小数（允许范围 %4）</source>
        <translation>%1: «%2» può avere al massimo %3 decimali (intervallo consentito %4)</translation>
    </message>
    <message>
        <source>%1：“%2”不在允许范围 %3 内</source>
        <translation>%1: «%2» è fuori dall’intervallo consentito %3</translation>
    </message>
    <message>
        <source>%1：当前的值 %2 不在允许范围 %3 内</source>
        <translation>%1: il valore attuale %2 è fuori dall’intervallo consentito %3</translation>
    </message>
    <message>
        <source>%1：当前的值 %2 不是整数，只能按 %3 的步长标刻（允许范围 %4）</source>
        <translation>%1: il valore attuale %2 non è un numero intero; si può marcare solo a passi di %3 (intervallo consentito %4)</translation>
    </message>
</context>
<context>
    <name>ObjListWidget</name>
    <message>
        <source>对象列表</source>
        <translation>Oggetti</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>未组合，对象未做任何更改。</source>
        <translation>Non combinato; gli oggetti sono invariati.</translation>
    </message>
    <message>
        <source>未拆分，对象未做任何更改。</source>
        <translation>Non diviso; l’oggetto è invariato.</translation>
    </message>
</context>
<context>
    <name>ObjPrivatePropertyBar</name>
    <message>
        <source>圆角矩形属性</source>
        <translation>Rettangolo arrotondato</translation>
    </message>
    <message>
        <source>文本属性</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>二维码属性</source>
        <translation>Codice 2D</translation>
    </message>
    <message>
        <source>条形码属性</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>图片属性</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>延时器属性</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>彩图属性</source>
        <translation>Immagine a colori</translation>
    </message>
    <message>
        <source>无法生成码: %1</source>
        <translation>Impossibile generare il codice: %1</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>二维码内容</source>
        <translation>Contenuto codice 2D</translation>
    </message>
    <message>
        <source>条形码内容</source>
        <translation>Contenuto codice a barre</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>单线</source>
        <translation>Linea singola</translation>
    </message>
    <message>
        <source>双线</source>
        <translation>Linea doppia</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Allinea</translation>
    </message>
    <message>
        <source>向左对齐</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>居中对齐</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>向右对齐</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Spaziatura</translation>
    </message>
    <message>
        <source>行距</source>
        <translation>Interlinea</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>等宽</source>
        <translation>Monospaziato</translation>
    </message>
    <message>
        <source>禁用</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>弧形文字</source>
        <translation>Testo ad arco</translation>
    </message>
    <message>
        <source>文字逆向</source>
        <translation>Testo invertito</translation>
    </message>
    <message>
        <source>圆弧半径(mm)</source>
        <translation>Raggio arco (mm)</translation>
    </message>
    <message>
        <source>圆弧版本</source>
        <translation>Stile arco</translation>
    </message>
    <message>
        <source>起始角度</source>
        <translation>Angolo iniziale</translation>
    </message>
    <message>
        <source>角度范围</source>
        <translation>Intervallo angolo</translation>
    </message>
    <message>
        <source>文字内容</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>使能变量文本</source>
        <translation>Testo variabile</translation>
    </message>
    <message>
        <source>圆角属性</source>
        <translation>Angoli</translation>
    </message>
    <message>
        <source>圆角程度</source>
        <translation>Raggio angolo</translation>
    </message>
    <message>
        <source>图像处理</source>
        <translation>Elaborazione immagine</translation>
    </message>
    <message>
        <source>图像反色</source>
        <translation>Inverti immagine</translation>
    </message>
    <message>
        <source>PNG透明区域不处理</source>
        <translation>Ignora trasparenza PNG</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>明亮度</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Tipo riempimento</translation>
    </message>
    <message>
        <source>平面浮雕</source>
        <translation>Rilievo piano</translation>
    </message>
    <message>
        <source>分层</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>分层数</source>
        <translation>Numero livelli</translation>
    </message>
    <message>
        <source>步进深度(mm)</source>
        <translation>Profondità passo (mm)</translation>
    </message>
    <message>
        <source>步进填充角度</source>
        <translation>Angolo riemp. a passi</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>Passate per strato</translation>
    </message>
    <message>
        <source>图片转矢量图</source>
        <translation>Immagine in vettoriale</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>图像黑白反转</source>
        <translation>Inverti bianco e nero</translation>
    </message>
    <message>
        <source>两端留白(mm)</source>
        <translation>Zona di rispetto (mm)</translation>
    </message>
    <message>
        <source>左右边框(mm)</source>
        <translation>Margine sin./des. (mm)</translation>
    </message>
    <message>
        <source>上下边框(mm)</source>
        <translation>Margine sup./inf. (mm)</translation>
    </message>
    <message>
        <source>显示文本</source>
        <translation>Mostra testo</translation>
    </message>
    <message>
        <source>字体类型</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>字高(mm)</source>
        <translation>Altezza (mm)</translation>
    </message>
    <message>
        <source>字宽系数(mm)</source>
        <translation>Fattore larghezza testo (mm)</translation>
    </message>
    <message>
        <source>间距(mm)</source>
        <translation>Spaziatura (mm)</translation>
    </message>
    <message>
        <source>X方向偏移</source>
        <translation>Offset X</translation>
    </message>
    <message>
        <source>Y方向偏移</source>
        <translation>Offset Y</translation>
    </message>
    <message>
        <source>GS1编码</source>
        <translation>GS1</translation>
    </message>
    <message>
        <source>等待时间</source>
        <translation>Tempo di attesa</translation>
    </message>
    <message>
        <source>颜色合并程度</source>
        <translation>Unione colori</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>竖向扫描</source>
        <translation>Scansione verticale</translation>
    </message>
    <message>
        <source>横向扫描</source>
        <translation>Scansione orizzontale</translation>
    </message>
    <message>
        <source>根据颜色相似度合并轮廓,值越大，合并程度越高</source>
        <translation>Unisce i contorni in base alla somiglianza di colore; più alto è il valore, più si unisce</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>图片中没有可转换的轮廓</source>
        <translation>L&apos;immagine non contiene contorni convertibili</translation>
    </message>
    <message>
        <source>网点(jarvis)</source>
        <translation>Retino (Jarvis)</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Scala di grigi</translation>
    </message>
    <message>
        <source>网点(Atkinson)</source>
        <translation>Retino (Atkinson)</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Bianco e nero</translation>
    </message>
    <message>
        <source>网点(Floyd)</source>
        <translation>Retino (Floyd)</translation>
    </message>
    <message>
        <source>网点(Stucki)</source>
        <translation>Retino (Stucki)</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Riemp. unidirezionale</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Riemp. bidirezionale</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Riemp. a zigzag</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Riemp. bidirez. ottimizzato</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Riemp. zigzag ottimizzato</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>步进深度 %1 mm 无法换算为Z轴脉冲：设备的丝杆导程($M201)或每圈脉冲数($M207)未知，请先连接设备。</source>
        <translation>La profondità del passo di %1 mm non può essere convertita in impulsi dell&apos;asse Z: il passo della vite ($M201) o gli impulsi per giro ($M207) del dispositivo non sono noti. Collegare prima il dispositivo.</translation>
    </message>
    <message>
        <source>圆弧半径</source>
        <translation>Raggio dell&apos;arco</translation>
    </message>
    <message>
        <source>左右边框</source>
        <translation>Bordo sinistro/destro</translation>
    </message>
    <message>
        <source>上下边框</source>
        <translation>Bordo superiore/inferiore</translation>
    </message>
    <message>
        <source>字高</source>
        <translation>Altezza dei caratteri</translation>
    </message>
    <message>
        <source>步进深度</source>
        <translation>Profondità del passo</translation>
    </message>
    <message>
        <source>字高以 %1 mm 为单位，请输入 %1 mm 的整数倍。</source>
        <translation>L&apos;altezza dei caratteri si imposta a passi di %1 mm; inserire un multiplo intero di %1 mm.</translation>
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
        <translation>Posizione X</translation>
    </message>
    <message>
        <source>Y位置</source>
        <translation>Posizione Y</translation>
    </message>
    <message>
        <source>锁定宽高比</source>
        <translation>Blocca proporzioni</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>步进深度：</source>
        <translation>Profondità passo:</translation>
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
        <translation>Altri dispositivi</translation>
    </message>
    <message>
        <source>安全门</source>
        <translation>Porta di sicurezza</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>蜂鸣器</source>
        <translation>Cicalino</translation>
    </message>
    <message>
        <source>风扇</source>
        <translation>Ventola</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Luce ausiliaria</translation>
    </message>
    <message>
        <source>测试灯光</source>
        <translation>Prova luci</translation>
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
        <translation>Contorno</translation>
    </message>
    <message>
        <source>方角</source>
        <translation>Angoli retti</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Angoli arrotondati</translation>
    </message>
    <message>
        <source>直角</source>
        <translation>Angolo retto</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Verso l&apos;interno</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Verso l&apos;esterno</translation>
    </message>
    <message>
        <source>外双</source>
        <translation>Doppio esterno</translation>
    </message>
    <message>
        <source>内双</source>
        <translation>Doppio interno</translation>
    </message>
    <message>
        <source>边框偏移大小</source>
        <translation>Offset cornice</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>内外框距离</source>
        <translation>Distanza tra le cornici</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1：向内偏移 %2 mm 后对象不剩任何部分，没有可生成的轮廓。请减小偏移距离。</source>
        <translation>%1: uno spostamento verso l&apos;interno di %2 mm non lascia nulla dell&apos;oggetto, non c&apos;è alcun contorno da generare. Ridurre lo spostamento.</translation>
    </message>
    <message>
        <source>无法为所选对象生成轮廓。</source>
        <translation>Non è possibile generare un contorno per l&apos;oggetto selezionato.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>PluseFreqSetDialog</name>
    <message>
        <source>序号</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Larghezza impulso (ns)</translation>
    </message>
    <message>
        <source>降功率频率/kHz</source>
        <translation>Frequenza riduzione potenza/kHz</translation>
    </message>
    <message>
        <source>最大频率/kHz</source>
        <translation>Frequenza massima/kHz</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>修改参数</source>
        <translation>Modifica parametri</translation>
    </message>
    <message>
        <source>添加参数</source>
        <translation>Aggiungi parametri</translation>
    </message>
    <message>
        <source>请输入脉宽值</source>
        <translation>Inserire la larghezza impulso</translation>
    </message>
    <message>
        <source>请输入降功率频率</source>
        <translation>Inserire la frequenza di riduzione potenza</translation>
    </message>
    <message>
        <source>请输入最大频率</source>
        <translation>Inserire la frequenza massima</translation>
    </message>
    <message>
        <source>降功率频率不能大于最大频率</source>
        <translation>La frequenza di riduzione potenza non può superare la frequenza massima</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Larghezza d&apos;impulso</translation>
    </message>
    <message>
        <source>降功率频率</source>
        <translation>Frequenza riduzione potenza</translation>
    </message>
    <message>
        <source>最大频率</source>
        <translation>Frequenza massima</translation>
    </message>
    <message>
        <source>最大频率 %1 kHz 无法保存：控制器只存储 10 kHz 的整数倍。</source>
        <translation>Una frequenza massima di %1 kHz non può essere salvata: il controller memorizza solo multipli interi di 10 kHz.</translation>
    </message>
</context>
<context>
    <name>PluseFrequencyMap</name>
    <message>
        <source>添加</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>脉宽频率参数表</source>
        <translation>Tabella larghezza impulso e frequenza</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Larghezza impulso (ns)</translation>
    </message>
    <message>
        <source>降功率频率/kHz</source>
        <translation>Frequenza riduzione potenza/kHz</translation>
    </message>
    <message>
        <source>最大频率/kHz</source>
        <translation>Frequenza massima/kHz</translation>
    </message>
    <message>
        <source>最多只有30组参数</source>
        <translation>Al massimo 30 righe di parametri</translation>
    </message>
    <message>
        <source>请先选中要修改的行</source>
        <translation>Scegliere prima la riga da modificare</translation>
    </message>
    <message>
        <source>连续模式</source>
        <translation>Modalità continua</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
</context>
<context>
    <name>PortWidget</name>
    <message>
        <source>无</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>开始加工</source>
        <translation>Avvia marcatura</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>开始+停止</source>
        <translation>Avvio+stop</translation>
    </message>
    <message>
        <source>走边框</source>
        <translation>Traccia cornice</translation>
    </message>
    <message>
        <source>走边框+开始加工</source>
        <translation>Traccia cornice+avvia marcatura</translation>
    </message>
    <message>
        <source>WiFi功能切换</source>
        <translation>Attiva/disattiva WiFi</translation>
    </message>
    <message>
        <source>上升</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>下降</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Autofocus</translation>
    </message>
    <message>
        <source>安全门</source>
        <translation>Porta di sicurezza</translation>
    </message>
    <message>
        <source>场镜检测0</source>
        <translation>Sensore lente di campo 0</translation>
    </message>
    <message>
        <source>场镜检测1</source>
        <translation>Sensore lente di campo 1</translation>
    </message>
    <message>
        <source>安全门自复位</source>
        <translation>Autoripristino porta di sicurezza</translation>
    </message>
    <message>
        <source>软件就绪</source>
        <translation>Software pronto</translation>
    </message>
    <message>
        <source>加工状态</source>
        <translation>Stato marcatura</translation>
    </message>
    <message>
        <source>故障状态</source>
        <translation>Stato guasto</translation>
    </message>
    <message>
        <source>安全门屏蔽</source>
        <translation>Bypass porta di sicurezza</translation>
    </message>
    <message>
        <source>安全门互锁信号</source>
        <translation>Interblocco porta di sicurezza</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>IO信号</source>
        <translation>Segnale IO</translation>
    </message>
    <message>
        <source>状态灯</source>
        <translation>Spia di stato</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>输入信号</source>
        <translation>Ingressi</translation>
    </message>
    <message>
        <source>反相</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>输出信号</source>
        <translation>Uscite</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>空闲</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>数据解析</source>
        <translation>Lettura dati</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>加工</source>
        <translation>Marcatura</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>休眠</source>
        <translation>Sospensione</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Guasto</translation>
    </message>
    <message>
        <source>灯光</source>
        <translation>Luce</translation>
    </message>
    <message>
        <source>闪烁间隔（ms）</source>
        <translation>Intervallo lampeggio (ms)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
</context>
<context>
    <name>PowerMapping</name>
    <message>
        <source>功率映射</source>
        <translation>Mappatura potenza</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potenza (%)</translation>
    </message>
    <message>
        <source>实际比例(%)</source>
        <translation>Rapporto effettivo (%)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>功率 %1% 的实际比例</source>
        <translation>Rapporto effettivo al %1% di potenza</translation>
    </message>
</context>
<context>
    <name>ProjectOpening</name>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>无法打开工程 %1：%2</source>
        <translation>Impossibile aprire il progetto %1: %2</translation>
    </message>
    <message>
        <source>……共%1个对象</source>
        <translation>… %1 oggetti in tutto</translation>
    </message>
    <message>
        <source>第%1个对象：%2</source>
        <translation>Oggetto %1: %2</translation>
    </message>
    <message>
        <source>工程 %1 中找不到以下对象的源文件，这些对象不显示，也不能标刻或预览：</source>
        <translation>Nel progetto %1 mancano i file sorgente dei seguenti oggetti; questi oggetti non vengono mostrati e non possono essere marcati né visualizzati in anteprima:</translation>
    </message>
    <message>
        <source>这些对象仍保留在工程中，保存时会一并保存。请重新导入这些文件，或删除这些对象。</source>
        <translation>Questi oggetti restano nel progetto e vengono salvati con esso. Importare di nuovo questi file o eliminare questi oggetti.</translation>
    </message>
</context>
<context>
    <name>ProjectSaving</name>
    <message>
        <source>另存为</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>文件 %1 已存在。是否替换？</source>
        <translation>Il file %1 esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>工程文件 %1 在打开或上次保存之后已被其他程序修改。保存将覆盖那些修改。是否仍然保存？</source>
        <translation>Il file di progetto %1 è stato modificato da un altro programma dopo l&apos;apertura o l&apos;ultimo salvataggio. Il salvataggio sovrascriverà tali modifiche. Salvare comunque?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>工程保存失败</source>
        <translation>Impossibile salvare il progetto</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>导出当天日志</source>
        <translation>Esporta log di oggi</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
</context>
<context>
    <name>Quick3DOperationBar</name>
    <message>
        <source>保存当前项目</source>
        <translation>Salva progetto corrente</translation>
    </message>
    <message>
        <source>将当前项目另存为新文件</source>
        <translation>Salva il progetto corrente in un nuovo file</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>切换到正常渲染模式</source>
        <translation>Rendering normale</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>仅显示模型外框</source>
        <translation>Mostra solo il contorno del modello</translation>
    </message>
    <message>
        <source>点云</source>
        <translation>Nuvola di punti</translation>
    </message>
    <message>
        <source>切换到点云显示模式</source>
        <translation>Mostra come nuvola di punti</translation>
    </message>
    <message>
        <source>切换到后视图</source>
        <translation>Vista posteriore</translation>
    </message>
    <message>
        <source>切换到前视图</source>
        <translation>Vista frontale</translation>
    </message>
    <message>
        <source>切换到左视图</source>
        <translation>Vista da sinistra</translation>
    </message>
    <message>
        <source>切换到右视图</source>
        <translation>Vista da destra</translation>
    </message>
    <message>
        <source>切换到上视图</source>
        <translation>Vista dall&apos;alto</translation>
    </message>
    <message>
        <source>切换到底视图</source>
        <translation>Vista dal basso</translation>
    </message>
    <message>
        <source>显示/隐藏网格</source>
        <translation>Mostra/nascondi griglia</translation>
    </message>
    <message>
        <source>进入移动模式</source>
        <translation>Modalità spostamento</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>步距</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angolo</translation>
    </message>
</context>
<context>
    <name>Relief3D</name>
    <message>
        <source>3D浮雕</source>
        <translation>Rilievo 3D</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Riemp. unidirezionale</translation>
    </message>
    <message>
        <source>图片文件 (*.jpg *.jpeg *.png *.bmp *.tiff *.dxf *.cad *.svg *.plt)</source>
        <translation>File immagine (*.jpg *.jpeg *.png *.bmp *.tiff *.dxf *.cad *.svg *.plt)</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.obj *.glb *.ply)</source>
        <translation>File modello 3D (*.stl *.obj *.glb *.ply)</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>打开浮雕文件</source>
        <translation>Apri file rilievo</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>不支持的文件格式：%1</source>
        <translation>Formato file non supportato: %1</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>无法保存工程文件：%1</source>
        <translation>Impossibile salvare il file di progetto: %1</translation>
    </message>
    <message>
        <source>另存为浮雕工程</source>
        <translation>Salva progetto rilievo con nome</translation>
    </message>
    <message>
        <source>浮雕工程文件 (*.reliefproj)</source>
        <translation>File progetto rilievo (*.reliefproj)</translation>
    </message>
    <message>
        <source>打开浮雕工程</source>
        <translation>Apri progetto rilievo</translation>
    </message>
    <message>
        <source>无法打开工程文件：%1</source>
        <translation>Impossibile aprire il file di progetto: %1</translation>
    </message>
    <message>
        <source>工程文件格式错误</source>
        <translation>Il file di progetto ha un formato errato</translation>
    </message>
    <message>
        <source>浮雕文件不存在：
%1

是否继续加载工程？（参数将保留，但无法显示模型/图片）</source>
        <translation>Il file del rilievo non esiste:
%1

Caricare comunque il progetto? (I parametri vengono mantenuti, ma il modello o l&apos;immagine non possono essere mostrati)</translation>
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
        <translation>Luce blu</translation>
    </message>
    <message>
        <source>CO2(二氧化碳)</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>外部光源</source>
        <translation>Sorgente esterna</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Invio dati non riuscito</translation>
    </message>
    <message>
        <source>请先检查设备连接!</source>
        <translation>Verificare prima la connessione del dispositivo!</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Generazione dati laser</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Invio dati laser</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Connessione alla rete, attendere...</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Rete riconnessa, riprovare</translation>
    </message>
    <message>
        <source>正在标刻...</source>
        <translation>Marcatura...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Anteprima in corso</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Senza nome</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>浮雕工程：</source>
        <translation>Progetto rilievo:</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>浮雕文件：</source>
        <translation>File rilievo:</translation>
    </message>
    <message>
        <source>纹理图像</source>
        <translation>Immagine texture</translation>
    </message>
    <message>
        <source>移动z轴(mm)</source>
        <translation>Sposta asse Z (mm)</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>对象属性</source>
        <translation>Proprietà oggetto</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Sorgente laser</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Scala di grigi</translation>
    </message>
    <message>
        <source>层数</source>
        <translation>Strati</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Tipo riempimento</translation>
    </message>
    <message>
        <source>图像宽度(mm)</source>
        <translation>Larghezza immagine (mm)</translation>
    </message>
    <message>
        <source>图像高度(mm)</source>
        <translation>Altezza immagine (mm)</translation>
    </message>
    <message>
        <source>步进深度(mm)</source>
        <translation>Profondità passo (mm)</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>Passate per strato</translation>
    </message>
    <message>
        <source>步进填充角度</source>
        <translation>Angolo riemp. a passi</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Cornice</translation>
    </message>
    <message>
        <source>上下边距(mm)</source>
        <translation>Margine sup./inf. (mm)</translation>
    </message>
    <message>
        <source>左右边距(mm)</source>
        <translation>Margine sin./des. (mm)</translation>
    </message>
    <message>
        <source>标刻参数</source>
        <translation>Parametri marcatura</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenza (kHz)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potenza (%)</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Velocità (mm/s)</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Larghezza impulso</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>模型缩放倍数</source>
        <translation>Scala modello</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>标刻</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>对焦</source>
        <translation>Fuoco</translation>
    </message>
    <message>
        <source>模型最长边 %1 mm，已按比例 %2 缩放到 %3 mm；如需原尺寸，请把模型比例改为 1</source>
        <translation>Il lato più lungo del modello (%1 mm) è stato scalato di %2 a %3 mm; per la dimensione originale impostare la scala del modello a 1</translation>
    </message>
    <message>
        <source>请先加载模型或图像</source>
        <translation>Caricare prima un modello o un&apos;immagine</translation>
    </message>
    <message>
        <source>请先加载图像</source>
        <translation>Caricare prima un&apos;immagine</translation>
    </message>
    <message>
        <source>数据生成失败</source>
        <translation>Generazione dati non riuscita</translation>
    </message>
    <message>
        <source>（控制器未上报Z轴最小、最大坐标 $M210/$M211，按 %1 mm 计）</source>
        <translation> (il controller non riporta le coordinate minima e massima dell’asse Z $M210/$M211; si assumono %1 mm)</translation>
    </message>
    <message>
        <source>%1 为 %2，但控制器未上报Z轴导程或每转脉冲数（%3），无法换算为Z轴的移动</source>
        <translation>%1 è %2, ma il controller non riporta il passo dell’asse Z né gli impulsi per giro (%3): impossibile convertirlo in un movimento dell’asse Z</translation>
    </message>
    <message>
        <source>%1 为 %2：%3 次层间下降共 %4 mm，超过Z轴行程 %5 mm</source>
        <translation>%1 è %2: %3 discese tra gli strati fanno %4 mm, più della corsa dell’asse Z di %5 mm</translation>
    </message>
    <message>
        <source>无法保存浮雕快照 %1</source>
        <translation>Impossibile salvare l&apos;istantanea del rilievo %1</translation>
    </message>
    <message>
        <source>无法打开图片 %1：%2</source>
        <translation>Impossibile aprire l&apos;immagine %1: %2</translation>
    </message>
    <message>
        <source>未能生成模型的浮雕图像：%1</source>
        <translation>Impossibile creare l&apos;immagine a rilievo del modello: %1</translation>
    </message>
    <message>
        <source>无法读取图片 %1：%2</source>
        <translation>Impossibile leggere l&apos;immagine %1: %2</translation>
    </message>
    <message>
        <source>%1：控制器的脉宽表中没有 %2 ns（可选：%3 ns）</source>
        <translation>%1: la tabella delle larghezze d&apos;impulso del controller non contiene %2 ns (disponibili: %3 ns)</translation>
    </message>
    <message>
        <source>%1为 %2、%3为 %4 mm、%5为 %6 时，Z轴共下降 %7 mm（%8 次层间下降），超过Z轴行程 %9 mm</source>
        <translation>Con %1 %2, %3 %4 mm e %5 %6 l’asse Z scende di %7 mm in tutto (%8 discese tra gli strati), più della sua corsa di %9 mm</translation>
    </message>
    <message>
        <source>（该图片的灰度范围实际分为 %1 层）</source>
        <translation> (la gamma di grigi di questa immagine dà in realtà %1 strati)</translation>
    </message>
</context>
<context>
    <name>RollerAxis</name>
    <message>
        <source>滚轴</source>
        <translation>Rullo</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Direzione di marcia</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>电机摆向</source>
        <translation>Direzione motore</translation>
    </message>
    <message>
        <source>横着放</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>竖着放</source>
        <translation>Verticale</translation>
    </message>
</context>
<context>
    <name>ShortcutToolbar</name>
    <message>
        <source>新建</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>群组</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>解散</source>
        <translation>Separa gruppo</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Combina</translation>
    </message>
    <message>
        <source>分离</source>
        <translation>Separa</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Allinea</translation>
    </message>
    <message>
        <source>垂直分布</source>
        <translation>Distribuisci V</translation>
    </message>
    <message>
        <source>水平分布</source>
        <translation>Distribuisci O</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Specchia</translation>
    </message>
    <message>
        <source>手动更新</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>裁剪图像</source>
        <translation>Ritaglia immagine</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>水平中心对齐</source>
        <translation>Allinea centri orizzontali</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>上对齐</source>
        <translation>Allinea in alto</translation>
    </message>
    <message>
        <source>垂直中心对齐</source>
        <translation>Allinea centri verticali</translation>
    </message>
    <message>
        <source>下对齐</source>
        <translation>Allinea in basso</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>垂直间距分布</source>
        <translation>Distribuisci spazi verticali</translation>
    </message>
    <message>
        <source>垂直中心分布</source>
        <translation>Distribuisci centri verticali</translation>
    </message>
    <message>
        <source>水平间距分布</source>
        <translation>Distribuisci spazi orizzontali</translation>
    </message>
    <message>
        <source>水平中心分布</source>
        <translation>Distribuisci centri orizzontali</translation>
    </message>
    <message>
        <source>打开工程</source>
        <translation>Apri progetto</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Riuscito</translation>
    </message>
    <message>
        <source>工程已成功打开</source>
        <translation>Progetto aperto</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>无法打开工程文件</source>
        <translation>Impossibile aprire il file di progetto</translation>
    </message>
</context>
<context>
    <name>SpotResultWindow</name>
    <message>
        <source>红蓝光点检测结果</source>
        <translation>Risultato rilevamento punti rosso/blu</translation>
    </message>
    <message>
        <source>注：图像已缩放以适应屏幕显示</source>
        <translation>Nota: l&apos;immagine è stata ridimensionata per lo schermo</translation>
    </message>
    <message>
        <source>红蓝点间距: %1 像素</source>
        <translation>Distanza punti rosso/blu: %1 pixel</translation>
    </message>
</context>
<context>
    <name>SystemSettingWidget</name>
    <message>
        <source>打码完成后自动更新数据</source>
        <translation>Aggiorna i dati dopo ogni marcatura</translation>
    </message>
    <message>
        <source>自动发送数据</source>
        <translation>Invia dati automaticamente</translation>
    </message>
    <message>
        <source>发送数据后不自动打标</source>
        <translation>Non marcare automaticamente dopo l&apos;invio</translation>
    </message>
    <message>
        <source>红光连续模式</source>
        <translation>Luce rossa continua</translation>
    </message>
    <message>
        <source>旋转轴预览单线模式</source>
        <translation>Anteprima asse rotativo a linea singola</translation>
    </message>
    <message>
        <source>显示轮廓</source>
        <translation>Mostra contorni</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Mostra griglia</translation>
    </message>
    <message>
        <source>显示辅助线</source>
        <translation>Mostra guide</translation>
    </message>
    <message>
        <source>关闭自动弹出对象属性框</source>
        <translation>Non aprire automaticamente le proprietà dell&apos;oggetto</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Impostazioni di sistema</translation>
    </message>
</context>
<context>
    <name>TextElementsWidget</name>
    <message>
        <source>年</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>时</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Secondo</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>开始打码重置流水号数</source>
        <translation>Azzera numero di serie all&apos;avvio</translation>
    </message>
    <message>
        <source>最小序号</source>
        <translation>Numero minimo</translation>
    </message>
    <message>
        <source>最大序号</source>
        <translation>Numero massimo</translation>
    </message>
    <message>
        <source>当前序号</source>
        <translation>Numero corrente</translation>
    </message>
    <message>
        <source>序号步进</source>
        <translation>Incremento numero</translation>
    </message>
    <message>
        <source>序号位数</source>
        <translation>Cifre</translation>
    </message>
    <message>
        <source>补位序号</source>
        <translation>Riempi con zeri</translation>
    </message>
    <message>
        <source>序号打印次数</source>
        <translation>Marcature per numero</translation>
    </message>
    <message>
        <source>当前流水号数</source>
        <translation>Conteggio seriale corrente</translation>
    </message>
    <message>
        <source>序号转化为进制</source>
        <translation>Base numerica</translation>
    </message>
    <message>
        <source>将前置0去除(0043-&gt;43)</source>
        <translation>Rimuovi zeri iniziali (0043-&gt;43)</translation>
    </message>
    <message>
        <source>达到最小或最大后自动循环</source>
        <translation>Ricomincia dopo il minimo o il massimo</translation>
    </message>
    <message>
        <source>开启切刀信号输出(打标完成后将启动输出，信号输出时长和延时输出时间可在IO页面配置)</source>
        <translation>Uscita segnale taglierina (attivata dopo la marcatura; durata e ritardo si impostano nella pagina IO)</translation>
    </message>
    <message>
        <source>每隔几个输出一次</source>
        <translation>Emetti ogni n</translation>
    </message>
    <message>
        <source>提前输出几个</source>
        <translation>Emetti n prima</translation>
    </message>
    <message>
        <source>延后输出几个</source>
        <translation>Emetti n dopo</translation>
    </message>
    <message>
        <source>结束系列号提前：</source>
        <translation>Termina serie prima:</translation>
    </message>
    <message>
        <source>比如：隔5提前一个，将在第4,9,14...输出信号；隔5延后 1个，将在第6,11,16...输出信号</source>
        <translation>Esempio: ogni 5, uno prima dà il segnale a 4, 9, 14...; ogni 5, uno dopo lo dà a 6, 11, 16...</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>分隔符</source>
        <translation>Separatore</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>现有格式列表</source>
        <translation>Formati</translation>
    </message>
    <message>
        <source>年-偏移</source>
        <translation>Anno - offset</translation>
    </message>
    <message>
        <source>月-偏移</source>
        <translation>Mese - offset</translation>
    </message>
    <message>
        <source>日-偏移</source>
        <translation>Giorno - offset</translation>
    </message>
    <message>
        <source>小时-偏移</source>
        <translation>Ora - offset</translation>
    </message>
    <message>
        <source>分钟-偏移</source>
        <translation>Minuto - offset</translation>
    </message>
    <message>
        <source>秒-偏移</source>
        <translation>Secondo - offset</translation>
    </message>
    <message>
        <source>使用自定义映射表</source>
        <translation>Usa mappatura personalizzata</translation>
    </message>
    <message>
        <source>设置自定义对应映射表</source>
        <translation>Imposta mappatura personalizzata</translation>
    </message>
    <message>
        <source>以生产当天日期(可变)</source>
        <translation>Data di produzione (variabile)</translation>
    </message>
    <message>
        <source>以设置当前日期(不变)</source>
        <translation>Data impostata ora (fissa)</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>自定义日期</source>
        <translation>Data personalizzata</translation>
    </message>
    <message>
        <source>启用循环</source>
        <translation>Ciclo</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>文件路径:</source>
        <translation>Percorso file:</translation>
    </message>
    <message>
        <source>当前行</source>
        <translation>Riga corrente</translation>
    </message>
    <message>
        <source>从第0行开始</source>
        <translation>Inizia dalla riga 0</translation>
    </message>
    <message>
        <source>当前列</source>
        <translation>Colonna corrente</translation>
    </message>
    <message>
        <source>从第0列开始</source>
        <translation>Inizia dalla colonna 0</translation>
    </message>
    <message>
        <source>开始打码重置</source>
        <translation>Azzera all&apos;avvio</translation>
    </message>
    <message>
        <source>重复次数</source>
        <translation>Ripetizioni</translation>
    </message>
    <message>
        <source>当前重复</source>
        <translation>Ripetizione corrente</translation>
    </message>
    <message>
        <source>内容：</source>
        <translation>Contenuto:</translation>
    </message>
    <message>
        <source>目前行</source>
        <translation>Riga attuale</translation>
    </message>
    <message>
        <source>索引</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Testo fisso</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>网络通讯</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>确定(O)</source>
        <translation>OK (O)</translation>
    </message>
    <message>
        <source>取消(C)</source>
        <translation>Annulla (C)</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>变量文本</source>
        <translation>Testo variabile</translation>
    </message>
    <message>
        <source>请先打开一个数据文件。</source>
        <translation>Aprire prima un file di dati.</translation>
    </message>
    <message>
        <source>最小序号 %1 大于最大序号 %2</source>
        <translation>Il numero minimo %1 è maggiore del numero massimo %2</translation>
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
        <translation>File</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>添加对象</source>
        <translation>Aggiungi oggetto</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Guida</translation>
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
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>系统参数</source>
        <translation>Parametri di sistema</translation>
    </message>
    <message>
        <source>显隐对象列表栏</source>
        <translation>Mostra/nascondi elenco oggetti</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Ordine</translation>
    </message>
    <message>
        <source>窗口缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>平移</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>分离对象</source>
        <translation>Separa oggetto</translation>
    </message>
    <message>
        <source>群组</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>分离群组</source>
        <translation>Separa gruppo</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>原始大小</source>
        <translation>Dimensioni originali</translation>
    </message>
    <message>
        <source>显示标尺</source>
        <translation>Mostra righello</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Mostra griglia</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polilinea</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Rettangolo arrotondato</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Poligono</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Testo fisso</translation>
    </message>
    <message>
        <source>位图</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>矢量图</source>
        <translation>Immagine vettoriale</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Codice 2D</translation>
    </message>
    <message>
        <source>组合对象</source>
        <translation>Combina oggetti</translation>
    </message>
    <message>
        <source>矩阵</source>
        <translation>Matrice</translation>
    </message>
    <message>
        <source>对齐方式</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>网络通讯</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>串口通信</source>
        <translation>Porta seriale</translation>
    </message>
    <message>
        <source>喷码参数</source>
        <translation>Parametri marcatura</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Impostazioni di sistema</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Ripristino di fabbrica</translation>
    </message>
    <message>
        <source>功率映射</source>
        <translation>Mappatura potenza</translation>
    </message>
    <message>
        <source>CO2-预电离</source>
        <translation>CO2 - preionizzazione</translation>
    </message>
    <message>
        <source>YAG-信号反向，PWM反向</source>
        <translation>YAG - segnale invertito, PWM invertito</translation>
    </message>
    <message>
        <source>FIBER,激光器报警引脚配置</source>
        <translation>FIBER - pin allarme laser</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>葡萄牙</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>西班牙</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Tedesco</translation>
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
        <translation>Mostra guide</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>升级固件</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>设备配置</source>
        <translation>Impostazioni dispositivo</translation>
    </message>
    <message>
        <source>矫正</source>
        <translation>Correzione</translation>
    </message>
    <message>
        <source>激光器</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>材料测试</source>
        <translation>Test materiali</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>材料库</source>
        <translation>Libreria materiali</translation>
    </message>
    <message>
        <source>导出日志</source>
        <translation>Esporta log</translation>
    </message>
    <message>
        <source>矫正偏移</source>
        <translation>Correzione offset</translation>
    </message>
    <message>
        <source>流水线移动...</source>
        <translation>Nastro in movimento...</translation>
    </message>
    <message>
        <source>标刻设置</source>
        <translation>Marcatura</translation>
    </message>
    <message>
        <source>对象列表</source>
        <translation>Oggetti</translation>
    </message>
    <message>
        <source>发送预览数据</source>
        <translation>Invia dati anteprima</translation>
    </message>
    <message>
        <source>预览(F1)</source>
        <translation>Anteprima (F1)</translation>
    </message>
    <message>
        <source>生成加工数据</source>
        <translation>Genera dati di lavoro</translation>
    </message>
    <message>
        <source>开始加工(F2)</source>
        <translation>Avvia (F2)</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>没有对象被选取</source>
        <translation>Nessun oggetto selezionato</translation>
    </message>
    <message>
        <source>坐标</source>
        <translation>Coordinate</translation>
    </message>
    <message>
        <source>网格:关</source>
        <translation>Griglia: off</translation>
    </message>
    <message>
        <source>辅助线:关</source>
        <translation>Linea guida: off</translation>
    </message>
    <message>
        <source>网格: 开</source>
        <translation>Griglia: on</translation>
    </message>
    <message>
        <source>网格: 关</source>
        <translation>Griglia: off</translation>
    </message>
    <message>
        <source>辅助线: 开</source>
        <translation>Linea guida: on</translation>
    </message>
    <message>
        <source>辅助线: 关</source>
        <translation>Linea guida: off</translation>
    </message>
    <message>
        <source>对象被选取</source>
        <translation>Oggetto selezionato</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>语言切换</source>
        <translation>Cambia lingua</translation>
    </message>
    <message>
        <source>确定要切换到 %1 吗？
应用将在重启后使用新语言。</source>
        <translation>Passare a %1?
L&apos;applicazione userà la nuova lingua dopo il riavvio.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>重启应用</source>
        <translation>Riavvia l&apos;applicazione</translation>
    </message>
    <message>
        <source>语言设置已保存。请重启应用使更改生效。</source>
        <translation>Impostazione della lingua salvata. Riavviare l&apos;applicazione per applicarla.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>Il laser non è connesso; verificarlo e riprovare!</translation>
    </message>
    <message>
        <source>矫正偏移设置</source>
        <translation>Correzione offset</translation>
    </message>
    <message>
        <source>毫米 (mm)</source>
        <translation>Millimetri (mm)</translation>
    </message>
    <message>
        <source>像素 (px)</source>
        <translation>Pixel (px)</translation>
    </message>
    <message>
        <source>X 方向偏移:</source>
        <translation>Offset X:</translation>
    </message>
    <message>
        <source>Y 方向偏移:</source>
        <translation>Offset Y:</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>测试图形未发送</source>
        <translation>Motivo di prova non inviato</translation>
    </message>
    <message>
        <source>“%1”未发送：与设备的数据连接已断开，重新连接 4 秒后仍未恢复。
请检查设备的连接后再试。</source>
        <translation>«%1» non è stato inviato: il collegamento dati con il dispositivo è interrotto e non è tornato entro 4 secondi dalla riconnessione.
Controllare la connessione del dispositivo e riprovare.</translation>
    </message>
    <message>
        <source>81个圆</source>
        <translation>81 cerchi</translation>
    </message>
    <message>
        <source>9个圆</source>
        <translation>9 cerchi</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenza (kHz)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>X 方向偏移</source>
        <translation>Spostamento in X</translation>
    </message>
    <message>
        <source>Y 方向偏移</source>
        <translation>Spostamento in Y</translation>
    </message>
</context>
<context>
    <name>TopPropertyBar</name>
    <message>
        <source>填充</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>阵列</source>
        <translation>Matrice</translation>
    </message>
    <message>
        <source>轮廓</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>视觉对焦</source>
        <translation>Messa a fuoco visiva</translation>
    </message>
    <message>
        <source>检测失败</source>
        <translation>Rilevamento non riuscito</translation>
    </message>
    <message>
        <source>未能检测到红蓝光点</source>
        <translation>Impossibile rilevare i punti luminosi rosso e blu</translation>
    </message>
    <message>
        <source>当前厚度值不能小于0</source>
        <translation>Lo spessore attuale non può essere inferiore a 0</translation>
    </message>
    <message>
        <source>没有识别到两个点</source>
        <translation>Non sono stati riconosciuti due punti</translation>
    </message>
</context>
<context>
    <name>UnsavedProject</name>
    <message>
        <source>保存更改</source>
        <translation>Salva modifiche</translation>
    </message>
    <message>
        <source>当前工程有未保存的更改，是否保存？</source>
        <translation>Il progetto corrente contiene modifiche non salvate. Salvarle?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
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
        <translation>Disconnetti</translation>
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
        <translation>Non impostato</translation>
    </message>
</context>
<context>
    <name>VarTextDataCache</name>
    <message>
        <source>文件 %1 不存在</source>
        <translation>Il file %1 non esiste.</translation>
    </message>
    <message>
        <source>文件 %1 不是文本、CSV 或 XLSX 文件</source>
        <translation>Il file %1 non è un file di testo, CSV o XLSX.</translation>
    </message>
    <message>
        <source>无法读取文件 %1：%2</source>
        <translation>Impossibile leggere il file %1: %2</translation>
    </message>
</context>
<context>
    <name>VariableTextWidget</name>
    <message>
        <source>增加</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>前移</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>后移</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>换行</source>
        <translation>A capo</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>阵列</source>
        <translation>Matrice</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>时间:</source>
        <translation>Ora:</translation>
    </message>
    <message>
        <source>固定文本:</source>
        <translation>Testo fisso:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Numero di serie:</translation>
    </message>
    <message>
        <source>日期:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>文件读取:</source>
        <translation>Da file:</translation>
    </message>
    <message>
        <source>随机码:</source>
        <translation>Codice casuale:</translation>
    </message>
    <message>
        <source>系统变量:</source>
        <translation>Variabile di sistema:</translation>
    </message>
    <message>
        <source>跳变:</source>
        <translation>Salto:</translation>
    </message>
    <message>
        <source>网络变量:</source>
        <translation>Variabile di rete:</translation>
    </message>
    <message>
        <source>扫描码:</source>
        <translation>Codice letto:</translation>
    </message>
    <message>
        <source>TCP变量:</source>
        <translation>Variabile TCP:</translation>
    </message>
    <message>
        <source>自定义输入:</source>
        <translation>Input personalizzato:</translation>
    </message>
    <message>
        <source>HTTP变量:</source>
        <translation>Variabile HTTP:</translation>
    </message>
    <message>
        <source>未知类型:</source>
        <translation>Tipo sconosciuto:</translation>
    </message>
</context>
<context>
    <name>VisionConfig</name>
    <message>
        <source>视觉配置</source>
        <translation>Impostazioni visione</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Telecamera</translation>
    </message>
    <message>
        <source>图像分辨率</source>
        <translation>Risoluzione immagine</translation>
    </message>
    <message>
        <source>相机曝光</source>
        <translation>Esposizione telecamera</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Luce ausiliaria</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>测试灯光</source>
        <translation>Prova luci</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>无可用相机设备</source>
        <translation>Nessuna telecamera disponibile</translation>
    </message>
</context>
<context>
    <name>VisualAutoFocus</name>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>红点检测调试窗口</source>
        <translation>Rilevamento punto rosso (debug)</translation>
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
        <translation>Impostazioni WiFi</translation>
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
        <translation>Connetti</translation>
    </message>
    <message>
        <source>AP模式</source>
        <translation>Modalità AP</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>SSID和密码不能包含“:”或控制字符</source>
        <translation>SSID e password non possono contenere &quot;:&quot; o caratteri di controllo</translation>
    </message>
    <message>
        <source>WiFi配置未发送</source>
        <translation>La configurazione Wi-Fi non è stata inviata</translation>
    </message>
    <message>
        <source>未连接控制器，请先连接设备</source>
        <translation>Nessun controller collegato. Collegare prima un dispositivo</translation>
    </message>
    <message>
        <source>SSID不能为空</source>
        <translation>L’SSID non può essere vuoto</translation>
    </message>
</context>
<context>
    <name>ZAxisWidget</name>
    <message>
        <source>Z轴</source>
        <translation>Asse Z</translation>
    </message>
    <message>
        <source>待机使能</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Direzione di marcia</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>回零使能</source>
        <translation>Azzeramento</translation>
    </message>
    <message>
        <source>激光测距</source>
        <translation>Sensore di distanza laser</translation>
    </message>
    <message>
        <source>回零反转</source>
        <translation>Inverti azzeramento</translation>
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
        <translation>Luce blu</translation>
    </message>
    <message>
        <source>CO2(二氧化碳)</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>外部光源</source>
        <translation>Sorgente esterna</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>3D内雕</source>
        <translation>Incisione 3D sottosuperficiale</translation>
    </message>
    <message>
        <source>打开3D文件</source>
        <translation>Apri file 3D</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.obj *.glb *.ply);;所有文件 (*)</source>
        <translation>File modello 3D (*.stl *.obj *.glb *.ply);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>正在提取轮廓</source>
        <translation>Estrazione contorni</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Invio dati non riuscito</translation>
    </message>
    <message>
        <source>没有提取到轮廓</source>
        <translation>Nessun contorno estratto</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Generazione dati laser</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Invio dati laser</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Connessione alla rete, attendere...</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Rete riconnessa, riprovare</translation>
    </message>
    <message>
        <source>正在标刻...</source>
        <translation>Marcatura...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Anteprima in corso</translation>
    </message>
    <message>
        <source>数据生成失败</source>
        <translation>Generazione dati non riuscita</translation>
    </message>
    <message>
        <source>订单详情</source>
        <translation>Dettagli ordine</translation>
    </message>
    <message>
        <source>字段</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>订单ID</source>
        <translation>ID ordine</translation>
    </message>
    <message>
        <source>订单编号</source>
        <translation>Numero ordine</translation>
    </message>
    <message>
        <source>支付用户</source>
        <translation>Pagato da</translation>
    </message>
    <message>
        <source>支付状态</source>
        <translation>Stato pagamento</translation>
    </message>
    <message>
        <source>支付方式</source>
        <translation>Metodo di pagamento</translation>
    </message>
    <message>
        <source>已上传%1张图片</source>
        <translation>%1 immagini caricate</translation>
    </message>
    <message>
        <source>已生成%1张图片</source>
        <translation>%1 immagini generate</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>组%1 → 文件%2 : %3</source>
        <translation>Gruppo %1 → file %2: %3</translation>
    </message>
    <message>
        <source>无上传图片</source>
        <translation>Nessuna immagine caricata</translation>
    </message>
    <message>
        <source>下载当前选中图片</source>
        <translation>Scarica l&apos;immagine selezionata</translation>
    </message>
    <message>
        <source>无生成图片</source>
        <translation>Nessuna immagine generata</translation>
    </message>
    <message>
        <source>没有可下载的生成图片！</source>
        <translation>Nessuna immagine generata da scaricare!</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.bmp)</source>
        <translation>Immagini (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>保存图片失败！</source>
        <translation>Impossibile salvare l&apos;immagine!</translation>
    </message>
    <message>
        <source>图片已保存至: %1</source>
        <translation>Immagine salvata in: %1</translation>
    </message>
    <message>
        <source>订单列表</source>
        <translation>Elenco ordini</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>页码:</source>
        <translation>Pagina:</translation>
    </message>
    <message>
        <source>每页条数:</source>
        <translation>Per pagina:</translation>
    </message>
    <message>
        <source>开始时间:</source>
        <translation>Ora di inizio:</translation>
    </message>
    <message>
        <source>结束时间:</source>
        <translation>Ora di fine:</translation>
    </message>
    <message>
        <source>第 %1 页 / %2 条</source>
        <translation>Pagina %1 / %2 ordini</translation>
    </message>
    <message>
        <source>支付金额（元）</source>
        <translation>Importo (CNY)</translation>
    </message>
    <message>
        <source>用户ID</source>
        <translation>ID utente</translation>
    </message>
    <message>
        <source>更新时间</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>图片转2.5D图像</source>
        <translation>Da immagine a immagine 2.5D</translation>
    </message>
    <message>
        <source>3D内雕打标入口</source>
        <translation>Incisione 3D sottosuperficiale</translation>
    </message>
    <message>
        <source>用户登录</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>请输入登录账号</source>
        <translation>Inserire l&apos;account</translation>
    </message>
    <message>
        <source>请输入登录密码</source>
        <translation>Inserire la password</translation>
    </message>
    <message>
        <source>记住我</source>
        <translation>Ricordami</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Password dimenticata</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>用户注册</source>
        <translation>Registrazione</translation>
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
        <translation>Inserire un nome account (univoco)</translation>
    </message>
    <message>
        <source>请输入注册密码</source>
        <translation>Inserire una password</translation>
    </message>
    <message>
        <source>请确认注册密码</source>
        <translation>Confermare la password</translation>
    </message>
    <message>
        <source>请输入昵称（可选）</source>
        <translation>Nickname (facoltativo)</translation>
    </message>
    <message>
        <source>请输入手机号（可选）</source>
        <translation>Numero di telefono (facoltativo)</translation>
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
        <translation>Conferma password:</translation>
    </message>
    <message>
        <source>用户昵称：</source>
        <translation>Nickname:</translation>
    </message>
    <message>
        <source>手机号码：</source>
        <translation>Numero di telefono:</translation>
    </message>
    <message>
        <source>完成注册</source>
        <translation>Registrati</translation>
    </message>
    <message>
        <source>已有账号，登录</source>
        <translation>Hai già un account? Accedi</translation>
    </message>
    <message>
        <source>订单操作</source>
        <translation>Ordini</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Scegli immagine</translation>
    </message>
    <message>
        <source>创建订单</source>
        <translation>Crea ordine</translation>
    </message>
    <message>
        <source>获取订单列表</source>
        <translation>Ottieni elenco ordini</translation>
    </message>
    <message>
        <source>上传进度：</source>
        <translation>Avanzamento caricamento:</translation>
    </message>
    <message>
        <source>支付二维码+文件下载</source>
        <translation>Codice QR di pagamento + download file</translation>
    </message>
    <message>
        <source>创建订单后自动填充，或手动输入已有订单ID</source>
        <translation>Compilato dopo la creazione di un ordine, oppure inserire l&apos;ID di un ordine esistente</translation>
    </message>
    <message>
        <source>当前订单ID：</source>
        <translation>ID ordine corrente:</translation>
    </message>
    <message>
        <source>获取微信支付二维码</source>
        <translation>Ottieni codice QR WeChat Pay</translation>
    </message>
    <message>
        <source>二维码区域</source>
        <translation>Area codice QR</translation>
    </message>
    <message>
        <source>接口调用日志</source>
        <translation>Registro richieste</translation>
    </message>
    <message>
        <source>弹窗查询：页码=%1 每页=%2 开始=%3 结束=%4</source>
        <translation>Query: pagina=%1 per pagina=%2 da=%3 a=%4</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>账号、密码不能为空!</source>
        <translation>Account e password sono obbligatori!</translation>
    </message>
    <message>
        <source>发起请求：登录，账号：%1</source>
        <translation>Richiesta: accesso, account: %1</translation>
    </message>
    <message>
        <source>两次输入的密码不一致!</source>
        <translation>Le due password non coincidono!</translation>
    </message>
    <message>
        <source>发起请求：注册，账号：%1</source>
        <translation>Richiesta: registrazione, account: %1</translation>
    </message>
    <message>
        <source>图片文件 (%1)</source>
        <translation>File immagine (%1)</translation>
    </message>
    <message>
        <source>选择的文件不是真实图片，请重新选择!</source>
        <translation>Il file scelto non è un&apos;immagine; sceglierne un altro!</translation>
    </message>
    <message>
        <source>已选择图片：%1</source>
        <translation>Immagine scelta: %1</translation>
    </message>
    <message>
        <source>发起请求：创建订单，支付金额：%1</source>
        <translation>Richiesta: crea ordine, importo: %1</translation>
    </message>
    <message>
        <source>订单ID不能为空!</source>
        <translation>L&apos;ID ordine è vuoto!</translation>
    </message>
    <message>
        <source>发起请求：获取微信支付二维码，订单ID：%1</source>
        <translation>Richiesta: codice QR WeChat Pay, ID ordine: %1</translation>
    </message>
    <message>
        <source>下载生成图片成功: %1</source>
        <translation>Immagine generata scaricata: %1</translation>
    </message>
    <message>
        <source>接口 [%1] 调用失败：%2</source>
        <translation>Chiamata [%1] non riuscita: %2</translation>
    </message>
    <message>
        <source>=== 注册成功!可使用新账号登录 ===</source>
        <translation>=== Registrazione completata! Accedere con il nuovo account ===</translation>
    </message>
    <message>
        <source>注册成功!请使用新账号登录~</source>
        <translation>Registrazione completata! Accedere con il nuovo account</translation>
    </message>
    <message>
        <source>=== 订单详情获取成功 ===</source>
        <translation>=== Dettagli ordine ricevuti ===</translation>
    </message>
    <message>
        <source>=== 订单列表获取成功，共%1条订单 ===</source>
        <translation>=== Elenco ordini ricevuto: %1 ordini ===</translation>
    </message>
    <message>
        <source>=== 订单列表为空 ===</source>
        <translation>=== L&apos;elenco ordini è vuoto ===</translation>
    </message>
    <message>
        <source>=== 微信支付二维码生成成功 ===</source>
        <translation>=== Codice QR WeChat Pay creato ===</translation>
    </message>
    <message>
        <source>=== 登录成功 ===</source>
        <translation>=== Accesso effettuato ===</translation>
    </message>
    <message>
        <source>登录成功!</source>
        <translation>Accesso effettuato!</translation>
    </message>
    <message>
        <source>=== 登出成功 ===</source>
        <translation>=== Disconnessione effettuata ===</translation>
    </message>
    <message>
        <source>登出成功!</source>
        <translation>Disconnessione effettuata!</translation>
    </message>
    <message>
        <source>=== 订单创建成功，订单ID：%1 ===</source>
        <translation>=== Ordine creato, ID ordine: %1 ===</translation>
    </message>
    <message>
        <source>订单创建完成!</source>
        <translation>Ordine creato!</translation>
    </message>
    <message>
        <source>未登录</source>
        <translation>Accesso non effettuato</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>内雕文件：</source>
        <translation>File sottosuperficiale:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Sorgente laser</translation>
    </message>
    <message>
        <source>纹理图像</source>
        <translation>Immagine texture</translation>
    </message>
    <message>
        <source>移动z轴(mm)</source>
        <translation>Sposta asse Z (mm)</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>图像转换</source>
        <translation>Conversione immagine</translation>
    </message>
    <message>
        <source>图片转2.5D图</source>
        <translation>Immagine in 2.5D</translation>
    </message>
    <message>
        <source>标刻完成恢复轴位置</source>
        <translation>Riporta l&apos;asse dopo la marcatura</translation>
    </message>
    <message>
        <source>位移XYZ(mm)</source>
        <translation>Sposta XYZ (mm)</translation>
    </message>
    <message>
        <source>等比缩放</source>
        <translation>Scala uniforme</translation>
    </message>
    <message>
        <source>模型尺寸(mm)</source>
        <translation>Dimensioni modello (mm)</translation>
    </message>
    <message>
        <source>点云</source>
        <translation>Nuvola di punti</translation>
    </message>
    <message>
        <source>XY间距(mm)</source>
        <translation>Passo XY (mm)</translation>
    </message>
    <message>
        <source>XY最大间距(mm)</source>
        <translation>Passo XY max (mm)</translation>
    </message>
    <message>
        <source>Z间距(mm)</source>
        <translation>Passo Z (mm)</translation>
    </message>
    <message>
        <source>层数</source>
        <translation>Strati</translation>
    </message>
    <message>
        <source>标刻次数</source>
        <translation>Passate</translation>
    </message>
    <message>
        <source>折射率：</source>
        <translation>Indice di rifrazione:</translation>
    </message>
    <message>
        <source>水晶</source>
        <translation>Cristallo</translation>
    </message>
    <message>
        <source>尺寸XYZ(mm)</source>
        <translation>Dimensioni XYZ (mm)</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>隐藏水晶显示</source>
        <translation>Nascondi cristallo</translation>
    </message>
    <message>
        <source>标刻</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>轴深度(mm)</source>
        <translation>Profondità asse (mm)</translation>
    </message>
    <message>
        <source>校正深度(mm)</source>
        <translation>Correzione profondità (mm)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenza (kHz)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potenza (%)</translation>
    </message>
    <message>
        <source>打点延时</source>
        <translation>Ritardo punto</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>对焦</source>
        <translation>Fuoco</translation>
    </message>
    <message>
        <source>请先检查设备连接!</source>
        <translation>Verificare prima la connessione del dispositivo!</translation>
    </message>
    <message>
        <source>控制器未上报Z轴升降参数（%1），无法计算层间移动</source>
        <translation>Il controller non ha comunicato i parametri di sollevamento Z (%1); i movimenti tra gli strati non possono essere calcolati</translation>
    </message>
    <message>
        <source>请先加载模型</source>
        <translation>Caricare prima un modello</translation>
    </message>
    <message>
        <source>后视图</source>
        <translation>vista posteriore</translation>
    </message>
    <message>
        <source>前视图</source>
        <translation>vista frontale</translation>
    </message>
    <message>
        <source>左视图</source>
        <translation>vista sinistra</translation>
    </message>
    <message>
        <source>右视图</source>
        <translation>vista destra</translation>
    </message>
    <message>
        <source>底视图</source>
        <translation>vista dal basso</translation>
    </message>
    <message>
        <source>上视图</source>
        <translation>vista dall&apos;alto</translation>
    </message>
    <message>
        <source>标刻方向：%1</source>
        <translation>Direzione di marcatura: %1</translation>
    </message>
    <message>
        <source>按拖动后的视角倾斜切片，点击视图按钮恢复正视</source>
        <translation>sezioni inclinate secondo la vista trascinata; fare clic su un pulsante di vista per raddrizzarla</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
</context>
</TS>
