<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>AdvancedWidget</name>
    <message>
        <source>高级</source>
        <translation>Avanzate</translation>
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
        <translation>[Canali]
1. Canale R (rosso): componente rossa dell&apos;immagine; separa i bersagli rossi dallo sfondo.
2. Canale G (verde): componente verde; separa i bersagli verdi dallo sfondo.
3. Canale B (blu): componente blu; separa i bersagli blu dallo sfondo.
4. Canale H (tonalità): tonalità dello spazio colore HSV, il tipo di colore (0-179), indipendente dalla luminosità; adatto alla corrispondenza esatta del colore.
5. Canale S (saturazione): saturazione dello spazio colore HSV (0-255); più alto è più vivido; distingue bersagli pieni da bersagli tenui.
6. Canale V (valore): luminosità dello spazio colore HSV (0-255); adatto a bersagli con forte contrasto chiaro/scuro.

[Soglia di binarizzazione]
Intervallo 0-255, applicato ai pixel del canale scelto:
- valore pixel ≥ soglia → 255 (bianco)
- valore pixel &lt; soglia → 0 (nero)

[Riconoscimento]
1. Riduzione del rumore: elimina i pixel scuri o chiari non pertinenti e mette in risalto il contorno del bersaglio.
2. Contrasto: trasforma bersaglio e sfondo in bianco e nero, rendendo più precisa la corrispondenza modello.
3. Meno calcolo: le immagini binarie sono piccole e vengono riconosciute un po&apos; più in fretta.
4. Scenari: canale e soglia insieme si adattano a illuminazioni e sfondi diversi (es. soglia H per il colore, soglia V per la luminosità).</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>R（红色）</source>
        <translation>R (rosso)</translation>
    </message>
    <message>
        <source>G（绿色）</source>
        <translation>G (verde)</translation>
    </message>
    <message>
        <source>B（蓝色）</source>
        <translation>B (blu)</translation>
    </message>
    <message>
        <source>H（色调）</source>
        <translation>H (tonalità)</translation>
    </message>
    <message>
        <source>S（饱和度）</source>
        <translation>S (saturazione)</translation>
    </message>
    <message>
        <source>V（明度）</source>
        <translation>V (valore)</translation>
    </message>
    <message>
        <source>二值化阈值</source>
        <translation>Soglia binaria</translation>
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
        <source>通道: %1, 阈值: %2</source>
        <translation>Canale: %1, soglia: %2</translation>
    </message>
    <message>
        <source>还未截取模版图像</source>
        <translation>Nessuna immagine modello ancora ritagliata</translation>
    </message>
</context>
<context>
    <name>CameraFieldRules</name>
    <message>
        <source>曝光</source>
        <translation>Esposizione</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>Frequenza fotogrammi</translation>
    </message>
    <message>
        <source>%1：“%2”不在相机的步长上：从 %3 起每 %4 一档（允许范围 %5）</source>
        <translation>%1: &quot;%2&quot; non è uno dei passi della telecamera: partono da %3 e salgono di %4 (intervallo consentito %5)</translation>
    </message>
    <message>
        <source>%1：相机没有接受“%2”，设置未改变</source>
        <translation>%1: la telecamera non ha accettato &quot;%2&quot;; l&apos;impostazione non è cambiata</translation>
    </message>
    <message>
        <source>%1：相机接受了“%2”，但无法读回它采用的值</source>
        <translation>%1: la telecamera ha accettato &quot;%2&quot;, ma non è possibile rileggere il valore che usa</translation>
    </message>
    <message>
        <source>%1：相机没有采用“%2”，而是设为“%3”</source>
        <translation>%1: la telecamera non ha usato &quot;%2&quot; e ha impostato invece &quot;%3&quot;</translation>
    </message>
    <message>
        <source>曝光：%1 对应 %2 ×100 µs，超出相机的范围 %3，相机的曝光未改变</source>
        <translation>Esposizione: %1 corrisponde a %2 ×100 µs, fuori dall&apos;intervallo della telecamera %3; l&apos;esposizione della telecamera non è cambiata</translation>
    </message>
    <message>
        <source>%1：“%2”不是相机的曝光档位（允许范围 %3）</source>
        <translation>%1: «%2» non è un livello di esposizione della fotocamera (intervallo consentito %3)</translation>
    </message>
    <message>
        <source>设置中保存的相机曝光无效。%1。相机的曝光未改变，请在设备设置中重新选择曝光。</source>
        <translation>L’esposizione della fotocamera salvata nelle impostazioni non è valida. %1. L’esposizione della fotocamera è invariata; scegliere di nuovo l’esposizione nelle impostazioni del dispositivo.</translation>
    </message>
    <message>
        <source>%1，相机的曝光未改变</source>
        <translation>%1; l’esposizione della fotocamera è invariata</translation>
    </message>
</context>
<context>
    <name>CameraMirrorCorrection</name>
    <message>
        <source>相机矫正</source>
        <translation>Calibrazione telecamera</translation>
    </message>
    <message>
        <source>操作提示：</source>
        <translation>Istruzioni:</translation>
    </message>
    <message>
        <source>标定成功，准备好一张纸，在纸上绘制九个圆</source>
        <translation>Calibrazione riuscita. Posizionare un foglio di carta su cui marcare nove cerchi</translation>
    </message>
    <message>
        <source>提示：</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>相机标定成功，接下来进行幅面校正。如果进行过幅面校正，可跳过该步骤</source>
        <translation>Calibrazione telecamera riuscita; segue la correzione del campo. Saltarla se il campo è già stato corretto</translation>
    </message>
    <message>
        <source>标定成功，再对标定板采集一张图像，进行幅面矫正</source>
        <translation>Calibrazione riuscita. Acquisire un&apos;altra immagine della piastra di calibrazione per la correzione del campo</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>Nessuna telecamera trovata</translation>
    </message>
    <message>
        <source>相机标定成功，根据实际需要选择手动矫正或视觉矫正</source>
        <translation>Calibrazione telecamera riuscita. Scegliere la correzione manuale o visiva secondo necessità</translation>
    </message>
    <message>
        <source>相机矫正失败，请重新矫正</source>
        <translation>Calibrazione telecamera non riuscita, ripetere la calibrazione</translation>
    </message>
    <message>
        <source>按预览按钮进行采集图像，当前采集进度: %1 / %2</source>
        <translation>Premere Anteprima per acquisire immagini; acquisite finora: %1 / %2</translation>
    </message>
    <message>
        <source>正在计算矫正参数，请稍等</source>
        <translation>Calcolo parametri di calibrazione, attendere</translation>
    </message>
    <message>
        <source>相机矫正参数完成</source>
        <translation>Parametri di calibrazione telecamera pronti</translation>
    </message>
    <message>
        <source>标定文件中未找到reprojection_error字段</source>
        <translation>Il file di calibrazione non contiene il campo reprojection_error</translation>
    </message>
    <message>
        <source>读取标定文件异常</source>
        <translation>Impossibile leggere il file di calibrazione</translation>
    </message>
    <message>
        <source>当前重投影误差为: %1 像素</source>
        <translation>Errore di riproiezione: %1 pixel</translation>
    </message>
    <message>
        <source>未检测到角点</source>
        <translation>Nessun angolo trovato</translation>
    </message>
    <message>
        <source>矫正完成</source>
        <translation>Correzione completata</translation>
    </message>
    <message>
        <source>幅面矫正成功，准备好一张纸，进行振镜矫正</source>
        <translation>Correzione del campo riuscita. Posizionare un foglio di carta per la correzione galvo</translation>
    </message>
    <message>
        <source>矫正失败，注意光线影响，可重新执行</source>
        <translation>Correzione non riuscita; verificare l&apos;illuminazione e riprovare</translation>
    </message>
    <message>
        <source>注：</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>矫正失败</source>
        <translation>Correzione non riuscita</translation>
    </message>
    <message>
        <source>矫正完成,注意图像是否正常，可以关闭此页面</source>
        <translation>Correzione completata. Verificare che l&apos;immagine sia corretta; questa pagina può essere chiusa</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>相机校正</source>
        <translation>Calibrazione telecamera</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Luce rossa</translation>
    </message>
    <message>
        <source>幅面校正</source>
        <translation>Correzione campo</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Autofocus</translation>
    </message>
    <message>
        <source>使能补光灯</source>
        <translation>Abilita luce ausiliaria</translation>
    </message>
    <message>
        <source>开启补光灯</source>
        <translation>Luce ausiliaria accesa</translation>
    </message>
    <message>
        <source>曝光</source>
        <translation>Esposizione</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Luce ausiliaria</translation>
    </message>
    <message>
        <source>加工功率</source>
        <translation>Potenza laser</translation>
    </message>
    <message>
        <source>  %</source>
        <translation>  %</translation>
    </message>
    <message>
        <source>加工速度</source>
        <translation>Velocità di marcatura</translation>
    </message>
    <message>
        <source>（mm/s）</source>
        <translation>（mm/s）</translation>
    </message>
    <message>
        <source>重新矫正相机</source>
        <translation>Ricalibra telecamera</translation>
    </message>
    <message>
        <source>手动矫正</source>
        <translation>Correzione manuale</translation>
    </message>
    <message>
        <source>视觉矫正</source>
        <translation>Correzione visiva</translation>
    </message>
    <message>
        <source>上一张</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>范围</source>
        <translation>Intervallo</translation>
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
        <translation>Invia nove cerchi</translation>
    </message>
    <message>
        <source>抓取图像</source>
        <translation>Acquisisci immagine</translation>
    </message>
    <message>
        <source>自动矫正</source>
        <translation>Correzione automatica</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>进行振镜校正</source>
        <translation>Correggi galvo</translation>
    </message>
    <message>
        <source>相机尚未标定；准备好一张纸，在纸上绘制九个圆</source>
        <translation>La fotocamera non è ancora calibrata; preparare un foglio di carta e marcarvi nove cerchi</translation>
    </message>
    <message>
        <source>未识别到相机设备，振镜校正只能使用手动测量的点</source>
        <translation>Nessuna fotocamera rilevata: la correzione del galvanometro può usare solo punti misurati a mano</translation>
    </message>
    <message>
        <source>相机尚未标定；接下来进行幅面校正。如果进行过幅面校正，可跳过该步骤</source>
        <translation>La fotocamera non è ancora calibrata; segue la correzione del campo. Se il campo è già stato corretto, questo passaggio si può saltare</translation>
    </message>
    <message>
        <source>相机尚未标定；对标定板采集一张图像，进行幅面矫正</source>
        <translation>La fotocamera non è ancora calibrata; acquisire un&apos;immagine della lastra di calibrazione per correggere il campo</translation>
    </message>
</context>
<context>
    <name>CaptureGuide</name>
    <message>
        <source>第%1张</source>
        <translation>Immagine %1</translation>
    </message>
</context>
<context>
    <name>CorrectionFieldRules</name>
    <message>
        <source>点%1的%2坐标</source>
        <translation>Coordinata %2 del punto %1</translation>
    </message>
    <message>
        <source>系数 b_%1 第%2行</source>
        <translation>Coefficiente b_%1, riga %2</translation>
    </message>
    <message>
        <source>圆标记尺寸</source>
        <translation>Dimensione dei cerchi marcati</translation>
    </message>
    <message>
        <source>%1：“%2”必须是奇数（允许范围 %3 内的奇数）</source>
        <translation>%1: «%2» deve essere dispari (un numero dispari da %3)</translation>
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
    <name>GeneralTitleWidget</name>
    <message>
        <source>最小化</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>单次识别最大匹配个数阈值，规则：
- 单张图片触发一次识别流程时，系统最多识别并输出该数量的目标
- 当识别到的目标数量达到该阈值后，立即停止识别剩余目标（即使图片中还有未识别的目标）
- 参数范围：1~∞</source>
        <translation>Numero massimo di corrispondenze per riconoscimento:
- un riconoscimento di un&apos;immagine trova e riporta al massimo questo numero di bersagli
- raggiunto questo numero, il riconoscimento si ferma (anche se l&apos;immagine ne contiene altri)
- intervallo: 1~∞</translation>
    </message>
    <message>
        <source>最低匹配分数，规则：
- 识别分数 ≥ 此值 → 判定为有效识别（保留结果）
- 识别分数 ＜ 此值 → 判定为无效识别（过滤/无法识别）
- 参数范围：0~99</source>
        <translation>Punteggio minimo di corrispondenza:
- punteggio ≥ questo valore → corrispondenza valida (mantenuta)
- punteggio &lt; questo valore → nessuna corrispondenza (scartata)
- intervallo: 0~99</translation>
    </message>
    <message>
        <source>匹配结果重叠比率阈值（IOU阈值），规则：
- 重叠面积占单个匹配框面积的比例，过滤模板匹配中的重复/重叠匹配结果，避免同一目标被多次识别
- 参数范围：（0% ~ 100%），推荐取值（1%~20%）</source>
        <translation>Rapporto di sovrapposizione delle corrispondenze (soglia IOU):
- l&apos;area sovrapposta come quota di un riquadro di corrispondenza; le corrispondenze ripetute o sovrapposte vengono scartate, così nessun bersaglio viene trovato due volte
- intervallo: 0% ~ 100%, consigliato 1%~20%</translation>
    </message>
    <message>
        <source>模板匹配缺陷容忍差异比率，规则：
- 待检测区域与模板的像素差异面积占比 ≤ 此值 → 即使样品有缺角等小缺陷，仍判定为合格
- 差异面积占比 ＞ 此值 → 判定为缺陷（不合格），无法通过模板识别筛选
- 参数范围：（0% ~ 100%），推荐取值（1%~10%）</source>
        <translation>Differenza tollerata dal modello:
- area diversa ≤ questa quota → il pezzo è accettato anche con un piccolo difetto, come un angolo scheggiato
- area diversa &gt; questa quota → il pezzo è difettoso e non viene riconosciuto
- intervallo: 0% ~ 100%, consigliato 1%~10%</translation>
    </message>
    <message>
        <source>视觉定位</source>
        <translation>Posizionamento visivo</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>幅面矫正参数无效，请先进行幅面矫正！</source>
        <translation>I parametri di correzione del campo non sono validi; correggere prima il campo!</translation>
    </message>
    <message>
        <source>相机打开失败，请检查相机连接或电源</source>
        <translation>Impossibile aprire la telecamera; verificare cavo e alimentazione</translation>
    </message>
    <message>
        <source>还未训练模版</source>
        <translation>Nessun modello ancora addestrato</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>Nessuna telecamera trovata</translation>
    </message>
    <message>
        <source>正在打开相机，请稍等</source>
        <translation>Apertura telecamera, attendere</translation>
    </message>
    <message>
        <source>坐标:</source>
        <translation>Posizione:</translation>
    </message>
    <message>
        <source>灰度值:</source>
        <translation>Valore di grigio:</translation>
    </message>
    <message>
        <source>Source Image Size</source>
        <translation>Dimensioni immagine sorgente</translation>
    </message>
    <message>
        <source>坐标：-1,-1</source>
        <translation>Posizione: -1,-1</translation>
    </message>
    <message>
        <source>灰度值：-</source>
        <translation>Valore di grigio: -</translation>
    </message>
    <message>
        <source>坐标：%1,%2</source>
        <translation>Posizione: %1,%2</translation>
    </message>
    <message>
        <source>灰度值：%1</source>
        <translation>Valore di grigio: %1</translation>
    </message>
    <message>
        <source>请选择一个通道</source>
        <translation>Scegliere un canale</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>还未截取模版图像!</source>
        <translation>Nessuna immagine modello ancora ritagliata!</translation>
    </message>
    <message>
        <source>请先点击自动生成掩码</source>
        <translation>Fare prima clic su Maschera automatica</translation>
    </message>
    <message>
        <source>Source Image Size：%1 x %2</source>
        <translation>Dimensioni immagine sorgente: %1 x %2</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>相机</source>
        <translation>Telecamera</translation>
    </message>
    <message>
        <source>标定</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>匹配分数：</source>
        <translation>Punteggio corrispondenza:</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>自动掩码</source>
        <translation>Maschera automatica</translation>
    </message>
    <message>
        <source>差异比率:</source>
        <translation>Rapporto di differenza:</translation>
    </message>
    <message>
        <source>重叠比率：</source>
        <translation>Rapporto di sovrapposizione:</translation>
    </message>
    <message>
        <source>手动修正掩码</source>
        <translation>Modifica maschera a mano</translation>
    </message>
    <message>
        <source>匹配个数：</source>
        <translation>Corrispondenze:</translation>
    </message>
    <message>
        <source>匹配方法</source>
        <translation>Metodo di corrispondenza</translation>
    </message>
    <message>
        <source>NCC模版匹配</source>
        <translation>Corrispondenza modello NCC</translation>
    </message>
    <message>
        <source>边缘特征模版匹配</source>
        <translation>Corrispondenza modello su caratteristiche di bordo</translation>
    </message>
    <message>
        <source>灰度图</source>
        <translation>Scala di grigi</translation>
    </message>
    <message>
        <source>保存模版</source>
        <translation>Salva modello</translation>
    </message>
    <message>
        <source>取图</source>
        <translation>Acquisisci immagine</translation>
    </message>
    <message>
        <source>读取模版</source>
        <translation>Carica modello</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>训练模版</source>
        <translation>Addestra modello</translation>
    </message>
    <message>
        <source>截取模版</source>
        <translation>Ritaglia modello</translation>
    </message>
    <message>
        <source>保存源图像和模版图像</source>
        <translation>Salva immagine sorgente e modello</translation>
    </message>
    <message>
        <source>测试边缘模版匹配算法</source>
        <translation>Prova corrispondenza modello su bordi</translation>
    </message>
    <message>
        <source>查看最佳边缘点集</source>
        <translation>Mostra i migliori punti di bordo</translation>
    </message>
    <message>
        <source>金字塔模板匹配</source>
        <translation>Corrispondenza modello a piramide</translation>
    </message>
    <message>
        <source>ORB 特征点匹配</source>
        <translation>Corrispondenza punti ORB</translation>
    </message>
    <message>
        <source>特征点模式融合匹配</source>
        <translation>Corrispondenza combinata di punti</translation>
    </message>
    <message>
        <source>轮廓检测</source>
        <translation>Rilevamento contorni</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>清空日志</source>
        <translation>Cancella log</translation>
    </message>
    <message>
        <source>截取类型</source>
        <translation>Forma ritaglio</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>未检测到有效样品</source>
        <translation>Nessun pezzo valido trovato</translation>
    </message>
    <message>
        <source>还未添加源图像</source>
        <translation>Nessuna immagine sorgente</translation>
    </message>
    <message>
        <source>图像转换失败</source>
        <translation>Conversione immagine non riuscita</translation>
    </message>
    <message>
        <source>未识别到内容</source>
        <translation>Niente riconosciuto</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Riconoscimento non riuscito</translation>
    </message>
    <message>
        <source>源图像不存在：%1</source>
        <translation>Immagine sorgente non trovata: %1</translation>
    </message>
    <message>
        <source>模板图像不存在：%1</source>
        <translation>Immagine modello non trovata: %1</translation>
    </message>
    <message>
        <source>NCC匹配器未初始化</source>
        <translation>Il matcher NCC non è configurato</translation>
    </message>
    <message>
        <source>源图像加载失败</source>
        <translation>Impossibile caricare l&apos;immagine sorgente</translation>
    </message>
    <message>
        <source>模板图像加载失败</source>
        <translation>Impossibile caricare l&apos;immagine modello</translation>
    </message>
    <message>
        <source>训练模版失败</source>
        <translation>Addestramento modello non riuscito</translation>
    </message>
    <message>
        <source>NCC模版匹配结果:</source>
        <translation>Risultato corrispondenza modello NCC:</translation>
    </message>
    <message>
        <source>NCC未识别到内容</source>
        <translation>NCC non ha riconosciuto nulla</translation>
    </message>
    <message>
        <source>边缘模版匹配结果:</source>
        <translation>Risultato corrispondenza modello bordi:</translation>
    </message>
    <message>
        <source>边缘匹配未识别到内容</source>
        <translation>La corrispondenza bordi non ha riconosciuto nulla</translation>
    </message>
    <message>
        <source>创建保存目录失败，请检查桌面权限</source>
        <translation>Impossibile creare la cartella di salvataggio; verificare i permessi del desktop</translation>
    </message>
    <message>
        <source>源图像为空，请先取图或加载图像</source>
        <translation>Nessuna immagine sorgente; acquisire o caricare prima un&apos;immagine</translation>
    </message>
    <message>
        <source>模板图像为空，请先截取ROI模板</source>
        <translation>Nessuna immagine modello; ritagliare prima un modello ROI</translation>
    </message>
    <message>
        <source>保存成功！
文件已保存到：%1</source>
        <translation>Salvato!
Il file si trova in: %1</translation>
    </message>
    <message>
        <source>源图像保存失败
</source>
        <translation>Impossibile salvare l&apos;immagine sorgente
</translation>
    </message>
    <message>
        <source>模板图像保存失败
</source>
        <translation>Impossibile salvare l&apos;immagine modello
</translation>
    </message>
    <message>
        <source>还未截取模版图像</source>
        <translation>Nessuna immagine modello ancora ritagliata</translation>
    </message>
    <message>
        <source>训练模版成功</source>
        <translation>Modello addestrato</translation>
    </message>
    <message>
        <source>模板图像转换失败</source>
        <translation>Conversione immagine modello non riuscita</translation>
    </message>
    <message>
        <source>边缘模板训练成功</source>
        <translation>Modello bordi addestrato</translation>
    </message>
    <message>
        <source>尚未成功训练模版，无法保存！
请先截取ROI并点击【训练模版】。</source>
        <translation>Nessun modello addestrato, niente da salvare!
Ritagliare prima una ROI e fare clic su [Addestra modello].</translation>
    </message>
    <message>
        <source>从训练快照裁剪模版失败，请重新训练。</source>
        <translation>Impossibile ritagliare il modello dall&apos;immagine di addestramento; ripetere l&apos;addestramento.</translation>
    </message>
    <message>
        <source>保存模板文件</source>
        <translation>Salva file modello</translation>
    </message>
    <message>
        <source>模板文件 (*.zpr)</source>
        <translation>File modello (*.zpr)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>无法打开文件进行写入!</source>
        <translation>Impossibile aprire il file in scrittura!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>模板保存成功（含训练时原图+ROI）</source>
        <translation>Modello salvato (con immagine di addestramento e ROI)</translation>
    </message>
    <message>
        <source>选择模板文件</source>
        <translation>Scegli file modello</translation>
    </message>
    <message>
        <source>无法打开模版文件!</source>
        <translation>Impossibile aprire il file modello!</translation>
    </message>
    <message>
        <source>该模板未保存原图，无法精确还原ROI位置，请重新取图并框选ROI。</source>
        <translation>Questo modello non contiene l&apos;immagine originale, quindi la ROI non può essere posizionata con precisione; acquisire un&apos;immagine e tracciare di nuovo la ROI.</translation>
    </message>
    <message>
        <source>模板加载成功，请检查ROI和预览图，确认无误后点击【训练模板】。</source>
        <translation>Modello caricato. Controllare ROI e anteprima, poi fare clic su [Addestra modello].</translation>
    </message>
    <message>
        <source>位置%1: (%2, %3), 角度: %4°, 分数: %5</source>
        <translation>Posizione %1: (%2, %3), angolo: %4°, punteggio: %5</translation>
    </message>
    <message>
        <source>文件：%1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>原因：%1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>文件大于 %1 MB，不是模板文件。</source>
        <translation>Il file supera %1 MB e non è un file modello.</translation>
    </message>
    <message>
        <source>文件为空。</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>文件中没有模板参数，不是模板文件。</source>
        <translation>Il file non contiene parametri del modello e non è un file modello.</translation>
    </message>
    <message>
        <source>%1 的值“%2”不是有效的数字。</source>
        <translation>Il valore &quot;%2&quot; di %1 non è un numero valido.</translation>
    </message>
    <message>
        <source>%1 的值 %2 超出允许的范围。</source>
        <translation>Il valore %2 di %1 è fuori dall&apos;intervallo consentito.</translation>
    </message>
    <message>
        <source>%1 的图像数据已损坏。</source>
        <translation>I dati dell&apos;immagine di %1 sono danneggiati.</translation>
    </message>
    <message>
        <source>%1 的图像数据不完整：应有 %2 字节，实有 %3 字节。</source>
        <translation>I dati dell&apos;immagine di %1 sono incompleti: attesi %2 byte, presenti %3 byte.</translation>
    </message>
    <message>
        <source>%1 的图像声称有 %2×%3 像素，超出了允许的大小或文件所含的数据。</source>
        <translation>L&apos;immagine di %1 dichiara %2×%3 pixel, più di quanto consentito o di quanto contiene il file.</translation>
    </message>
    <message>
        <source>图像编码失败，模板文件未保存！</source>
        <translation>Impossibile codificare l&apos;immagine; il file modello non è stato salvato!</translation>
    </message>
</context>
<context>
    <name>MaskEditorDialog</name>
    <message>
        <source>手动修正掩码（左键拖拽添加（白色）- 右键拖拽擦除（黑色））</source>
        <translation>Modifica maschera (trascinare con il tasto sinistro per aggiungere (bianco), con il destro per cancellare (nero))</translation>
    </message>
    <message>
        <source>左键拖拽添加（白色）
右键拖拽擦除（黑色）</source>
        <translation>Trascinare con il tasto sinistro per aggiungere (bianco)
Trascinare con il tasto destro per cancellare (nero)</translation>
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
        <translation>Numero di corrispondenze</translation>
    </message>
    <message>
        <source>匹配分数</source>
        <translation>Punteggio di corrispondenza</translation>
    </message>
    <message>
        <source>重叠比率</source>
        <translation>Rapporto di sovrapposizione</translation>
    </message>
    <message>
        <source>差异比率</source>
        <translation>Rapporto di differenza</translation>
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
        <translation>Nota</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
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
        <translation>Marca schema di prova 3×3</translation>
    </message>
    <message>
        <source>设置振镜参数</source>
        <translation>Imposta parametri galvo</translation>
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
        <source>标刻图形大小</source>
        <translation>Dimensione schema</translation>
    </message>
    <message>
        <source>标刻测试图形</source>
        <translation>Marca schema di prova</translation>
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
        <translation>Posizione:</translation>
    </message>
    <message>
        <source>灰度值：%1</source>
        <translation>Valore di grigio: %1</translation>
    </message>
</context>
<context>
    <name>NinePointsCorrection</name>
    <message>
        <source>还未加载标定图像</source>
        <translation>Nessuna immagine di calibrazione caricata</translation>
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
    <name>USBCameraWidget</name>
    <message>
        <source>USB相机</source>
        <translation>Telecamera USB</translation>
    </message>
    <message>
        <source>当前状态：</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>操作提示：</source>
        <translation>Istruzioni:</translation>
    </message>
    <message>
        <source>开启相机</source>
        <translation>Avvia telecamera</translation>
    </message>
    <message>
        <source>停止相机</source>
        <translation>Ferma telecamera</translation>
    </message>
    <message>
        <source>采集一帧图像</source>
        <translation>Acquisisci un fotogramma</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>曝光</source>
        <translation>Esposizione</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>Frequenza fotogrammi</translation>
    </message>
    <message>
        <source>翻转角度</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>相机运行中</source>
        <translation>Telecamera in funzione</translation>
    </message>
    <message>
        <source>可以截图，可以停止</source>
        <translation>È possibile acquisire immagini; la telecamera può essere fermata</translation>
    </message>
    <message>
        <source>相机断开</source>
        <translation>Telecamera scollegata</translation>
    </message>
    <message>
        <source>点击相机启动可使相机</source>
        <translation>Fare clic su Avvia telecamera per usare la telecamera</translation>
    </message>
    <message>
        <source>无相机</source>
        <translation>Nessuna telecamera</translation>
    </message>
    <message>
        <source>相机未打开，或不提供此项设置</source>
        <translation>La telecamera non è aperta oppure non offre questa impostazione</translation>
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
        <translation>Sfocatura gaussiana:</translation>
    </message>
    <message>
        <source>自适应阈值：</source>
        <translation>Soglia adattiva:</translation>
    </message>
    <message>
        <source>开运算：</source>
        <translation>Apertura:</translation>
    </message>
    <message>
        <source>闭运算：</source>
        <translation>Chiusura:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>高级参数设置</source>
        <translation>Parametri avanzati</translation>
    </message>
    <message>
        <source>自适应阈值</source>
        <translation>Soglia adattiva</translation>
    </message>
    <message>
        <source>高斯模糊</source>
        <translation>Sfocatura gaussiana</translation>
    </message>
    <message>
        <source>开运算</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>闭运算</source>
        <translation>Chiusura</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>校正范围：</source>
        <translation>Intervallo di correzione:</translation>
    </message>
    <message>
        <source>点数：</source>
        <translation>Punti:</translation>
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
        <translation>Imposta parametri galvo</translation>
    </message>
    <message>
        <source>标刻校正后的矩形</source>
        <translation>Marca rettangolo corretto</translation>
    </message>
    <message>
        <source>工作区校正</source>
        <translation>Correzione area di lavoro</translation>
    </message>
    <message>
        <source>刷新图像</source>
        <translation>Aggiorna immagine</translation>
    </message>
    <message>
        <source>多点矫正</source>
        <translation>Correzione multipunto</translation>
    </message>
    <message>
        <source>校正方式</source>
        <translation>Metodo di correzione</translation>
    </message>
    <message>
        <source>图像旋转</source>
        <translation>Ruota immagine</translation>
    </message>
    <message>
        <source>手动点击</source>
        <translation>Clic manuale</translation>
    </message>
    <message>
        <source>手动测量</source>
        <translation>Misura manuale</translation>
    </message>
    <message>
        <source>视觉识别</source>
        <translation>Rilevamento visivo</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Riconoscimento automatico</translation>
    </message>
    <message>
        <source>圆标记尺寸</source>
        <translation>Dim. marcatore cerchio</translation>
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
        <translation>Marca schema di prova (cerchi)</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>标刻校正后的圆</source>
        <translation>Marca cerchi corretti</translation>
    </message>
    <message>
        <source>视觉测量</source>
        <translation>Misura visiva</translation>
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
        <translation>Marca rettangolo di prova</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>保存一张图像</source>
        <translation>Salva un&apos;immagine</translation>
    </message>
    <message>
        <source>切换到手动设置</source>
        <translation>Passa a impostazioni manuali</translation>
    </message>
    <message>
        <source>旋转图像</source>
        <translation>Ruota immagine</translation>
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
        <translation>Imposta parametri</translation>
    </message>
    <message>
        <source>切换回正常模式</source>
        <translation>Torna alla modalità normale</translation>
    </message>
    <message>
        <source>显示当前设置的参数</source>
        <translation>Mostra parametri attuali</translation>
    </message>
    <message>
        <source>导入九点数据</source>
        <translation>Importa dati nove punti</translation>
    </message>
    <message>
        <source>打开指定参数文件</source>
        <translation>Apri file parametri</translation>
    </message>
    <message>
        <source>导入多点数据</source>
        <translation>Importa dati multipunto</translation>
    </message>
    <message>
        <source>保存参数到文件</source>
        <translation>Salva parametri su file</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>视觉矫正</source>
        <translation>Correzione visiva</translation>
    </message>
    <message>
        <source>还未进行初次校正</source>
        <translation>La prima correzione non è ancora stata eseguita</translation>
    </message>
    <message>
        <source>还未进行二次校正</source>
        <translation>La seconda correzione non è ancora stata eseguita</translation>
    </message>
    <message>
        <source>场镜大小格式有误</source>
        <translation>La dimensione della lente di campo non è valida</translation>
    </message>
    <message>
        <source>保存校正参数</source>
        <translation>Salva parametri di correzione</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>参数保存成功！
文件: </source>
        <translation>Parametri salvati!
File: </translation>
    </message>
    <message>
        <source>参数保存失败！</source>
        <translation>Impossibile salvare i parametri!</translation>
    </message>
    <message>
        <source>选择校正参数文件</source>
        <translation>Scegli file parametri di correzione</translation>
    </message>
    <message>
        <source>参数加载失败！</source>
        <translation>Impossibile caricare i parametri!</translation>
    </message>
    <message>
        <source>参数加载并发送成功！
文件: </source>
        <translation>Parametri caricati e inviati!
File: </translation>
    </message>
    <message>
        <source>幅面矫正参数无效，请先进行幅面矫正！</source>
        <translation>I parametri di correzione del campo non sono validi; correggere prima il campo!</translation>
    </message>
    <message>
        <source>手动测量不足九个点</source>
        <translation>Sono stati misurati meno di nove punti</translation>
    </message>
    <message>
        <source>手动点击不足九个点</source>
        <translation>Sono stati cliccati meno di nove punti</translation>
    </message>
    <message>
        <source>识别不足九个点</source>
        <translation>Riconosciuti meno di nove punti</translation>
    </message>
    <message>
        <source>识别不足%1个圆</source>
        <translation>Riconosciuti meno di %1 cerchi</translation>
    </message>
    <message>
        <source>9点视觉测量成功</source>
        <translation>Misura visiva a nove punti riuscita</translation>
    </message>
    <message>
        <source>%1点视觉测量成功</source>
        <translation>Misura visiva a %1 punti riuscita</translation>
    </message>
    <message>
        <source>九点校验成功</source>
        <translation>Verifica a nove punti riuscita</translation>
    </message>
    <message>
        <source>点数请先选择为3x3</source>
        <translation>Impostare prima i punti su 3x3</translation>
    </message>
    <message>
        <source>还未进行九点校正</source>
        <translation>La correzione a nove punti non è ancora stata eseguita</translation>
    </message>
    <message>
        <source>二次九点校验成功</source>
        <translation>Seconda verifica a nove punti riuscita</translation>
    </message>
    <message>
        <source>标记点不足%1个点</source>
        <translation>Meno di %1 punti marcati</translation>
    </message>
    <message>
        <source>多点校验成功</source>
        <translation>Verifica multipunto riuscita</translation>
    </message>
    <message>
        <source>多次校正参数无效</source>
        <translation>I parametri di correzione ripetuta non sono validi</translation>
    </message>
    <message>
        <source>选择九点坐标文件</source>
        <translation>Scegli file coordinate nove punti</translation>
    </message>
    <message>
        <source>导入九点数据文件成功</source>
        <translation>Dati nove punti importati</translation>
    </message>
    <message>
        <source>选择多点坐标文件</source>
        <translation>Scegli file coordinate multipunto</translation>
    </message>
    <message>
        <source>文本文件 (*.txt);;所有文件 (*.*)</source>
        <translation>File di testo (*.txt);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>导入多点数据文件成功</source>
        <translation>Dati multipunto importati</translation>
    </message>
    <message>
        <source>还未进行多次校正</source>
        <translation>La correzione ripetuta non è ancora stata eseguita</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>Nessuna telecamera trovata</translation>
    </message>
    <message>
        <source>正在打开相机，请稍等</source>
        <translation>Apertura telecamera, attendere</translation>
    </message>
    <message>
        <source>工作区域校正成功</source>
        <translation>Correzione area di lavoro riuscita</translation>
    </message>
    <message>
        <source>工作区域校正失败，请重新矫正</source>
        <translation>Correzione area di lavoro non riuscita, ripetere la correzione</translation>
    </message>
    <message>
        <source>请先选择两个点</source>
        <translation>Scegliere prima due punti</translation>
    </message>
    <message>
        <source>没有可旋转的图像</source>
        <translation>Nessuna immagine da ruotare</translation>
    </message>
    <message>
        <source>选择旋转方式</source>
        <translation>Scegli rotazione</translation>
    </message>
    <message>
        <source>请选择旋转方式：</source>
        <translation>Come ruotare l&apos;immagine:</translation>
    </message>
    <message>
        <source>使两点连线水平</source>
        <translation>Rendi orizzontale la linea tra i due punti</translation>
    </message>
    <message>
        <source>使两点连线垂直</source>
        <translation>Rendi verticale la linea tra i due punti</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>当前没有图像可保存</source>
        <translation>Nessuna immagine da salvare</translation>
    </message>
    <message>
        <source>无法创建文件夹: </source>
        <translation>Impossibile creare la cartella: </translation>
    </message>
    <message>
        <source>原图保存失败; </source>
        <translation>Impossibile salvare l&apos;immagine originale; </translation>
    </message>
    <message>
        <source>无法获取视频处理线程; </source>
        <translation>Il thread video non è disponibile; </translation>
    </message>
    <message>
        <source>校正后图像为空; </source>
        <translation>L&apos;immagine corretta è vuota; </translation>
    </message>
    <message>
        <source>校正图保存失败; </source>
        <translation>Impossibile salvare l&apos;immagine corretta; </translation>
    </message>
    <message>
        <source>图像保存成功！
路径: %1</source>
        <translation>Immagine salvata!
Percorso: %1</translation>
    </message>
    <message>
        <source>保存过程出错: </source>
        <translation>Errore durante il salvataggio: </translation>
    </message>
    <message>
        <source>无法打开文件：%1</source>
        <translation>Impossibile aprire il file: %1</translation>
    </message>
    <message>
        <source>文件过大，不是校正参数文件。</source>
        <translation>Il file è troppo grande per essere un file di parametri di correzione.</translation>
    </message>
    <message>
        <source>第%1行无法读取：%2</source>
        <translation>La riga %1 non può essere letta: %2</translation>
    </message>
    <message>
        <source>初次校正参数应各有9个，文件中为 %1。</source>
        <translation>La prima correzione richiede 9 valori per asse; il file ne contiene %1.</translation>
    </message>
    <message>
        <source>二次校正参数应各有9个或都没有，文件中为 %1。</source>
        <translation>La seconda correzione richiede 9 valori per asse oppure nessuno; il file ne contiene %1.</translation>
    </message>
    <message>
        <source>正向模型参数应各有9个，文件中为 %1。</source>
        <translation>Il modello diretto richiede 9 valori per asse; il file ne contiene %1.</translation>
    </message>
    <message>
        <source>文件: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>九点校正失败：点%1的逆向求解未收敛（偏差约 %2 mm），未发送任何参数。
请检查测量点的顺序和方向是否与理论点一致。</source>
        <translation>Correzione a nove punti non riuscita: la soluzione inversa del punto %1 non è arrivata a convergenza (scarto di circa %2 mm); nessun parametro è stato inviato.
Verificare che i punti misurati abbiano lo stesso ordine e la stessa direzione dei punti teorici.</translation>
    </message>
    <message>
        <source>多点校正的结果建立在当前生效的校正之上，测量点应来自用当前校正打出的标记。
确定发送新的校正参数吗？</source>
        <translation>La correzione multipunto si basa sulla correzione attualmente in vigore: i punti misurati devono provenire da marcature eseguite con quella correzione.
Inviare i nuovi parametri di correzione?</translation>
    </message>
    <message>
        <source>这组测量点与得出当前校正的测量点相同：再用它校正，会把同样的偏差再补偿一次。</source>
        <translation>Questi punti misurati sono quelli da cui è stata ricavata la correzione attuale: correggere di nuovo con essi compensa lo stesso errore una seconda volta.</translation>
    </message>
    <message>
        <source>文件过大，不是坐标文件。</source>
        <translation>Il file è troppo grande per essere un file di punti.</translation>
    </message>
    <message>
        <source>导入失败！%1</source>
        <translation>Importazione non riuscita! %1</translation>
    </message>
    <message>
        <source>文件为空。</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>第%1行无法读作坐标：%2</source>
        <translation>La riga %1 non può essere letta come punto: %2</translation>
    </message>
    <message>
        <source>第%1行的序号超出范围（1-9）：%2</source>
        <translation>La riga %1 ha un indice fuori dall&apos;intervallo 1-9: %2</translation>
    </message>
    <message>
        <source>第%1行的序号%2重复。</source>
        <translation>La riga %1 ripete l&apos;indice %2.</translation>
    </message>
    <message>
        <source>文件中有效点数为 %1，需要正好9个点。</source>
        <translation>Il file contiene %1 punti validi; ne servono esattamente 9.</translation>
    </message>
    <message>
        <source>文件中有效点数为 %1，需要 25、49 或 81 个点。</source>
        <translation>Il file contiene %1 punti validi; ne servono 25, 49 o 81.</translation>
    </message>
    <message>
        <source>校正范围</source>
        <translation>Intervallo di correzione</translation>
    </message>
    <message>
        <source>校正参数超出范围，未发送任何参数。</source>
        <translation>Un parametro di correzione è fuori intervallo; nessun parametro è stato inviato.</translation>
    </message>
    <message>
        <source>参数文件中的校正参数超出范围，未发送任何参数。</source>
        <translation>Un parametro di correzione nel file dei parametri è fuori intervallo; nessun parametro è stato inviato.</translation>
    </message>
</context>
<context>
    <name>WizardFieldRules</name>
    <message>
        <source>曝光</source>
        <translation>Esposizione</translation>
    </message>
    <message>
        <source>加工功率</source>
        <translation>Potenza di marcatura</translation>
    </message>
    <message>
        <source>加工速度</source>
        <translation>Velocità di marcatura</translation>
    </message>
</context>
</TS>
