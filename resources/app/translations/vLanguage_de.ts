<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>AdvancedWidget</name>
    <message>
        <source>高级</source>
        <translation>Erweitert</translation>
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
        <translation>[Kanäle]
1. R-Kanal (Rot): der Rotanteil des Bildes; trennt rote Ziele vom Hintergrund.
2. G-Kanal (Grün): der Grünanteil; trennt grüne Ziele vom Hintergrund.
3. B-Kanal (Blau): der Blauanteil; trennt blaue Ziele vom Hintergrund.
4. H-Kanal (Farbton): der Farbton des HSV-Farbraums, die Art der Farbe (0-179), unabhängig von der Helligkeit; gut für genauen Farbabgleich.
5. S-Kanal (Sättigung): die Sättigung des HSV-Farbraums (0-255); höher ist kräftiger; unterscheidet satte von blassen Zielen.
6. V-Kanal (Helligkeit): die Helligkeit des HSV-Farbraums (0-255); gut für Ziele mit starkem Hell-Dunkel-Kontrast.

[Binär-Schwellwert]
Bereich 0-255, angewendet auf die Pixel des gewählten Kanals:
- Pixelwert ≥ Schwellwert → 255 (Weiß)
- Pixelwert &lt; Schwellwert → 0 (Schwarz)

[Erkennung]
1. Rauschunterdrückung: entfernt unpassende dunkle oder helle Pixel und hebt den Umriss des Ziels hervor.
2. Kontrast: wandelt Ziel und Hintergrund in Schwarz und Weiß um, was den Vorlagenabgleich genauer macht.
3. Weniger Rechenaufwand: Binärbilder sind klein und werden etwas schneller erkannt.
4. Szenen: Kanal und Schwellwert zusammen passen sich an unterschiedliche Beleuchtung und Hintergründe an (z. B. H-Schwellwert für Farbe, V-Schwellwert für Helligkeit).</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>R（红色）</source>
        <translation>R (Rot)</translation>
    </message>
    <message>
        <source>G（绿色）</source>
        <translation>G (Grün)</translation>
    </message>
    <message>
        <source>B（蓝色）</source>
        <translation>B (Blau)</translation>
    </message>
    <message>
        <source>H（色调）</source>
        <translation>H (Farbton)</translation>
    </message>
    <message>
        <source>S（饱和度）</source>
        <translation>S (Sättigung)</translation>
    </message>
    <message>
        <source>V（明度）</source>
        <translation>V (Helligkeit)</translation>
    </message>
    <message>
        <source>二值化阈值</source>
        <translation>Binär-Schwellwert</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>通道: %1, 阈值: %2</source>
        <translation>Kanal: %1, Schwellwert: %2</translation>
    </message>
    <message>
        <source>还未截取模版图像</source>
        <translation>Noch kein Vorlagenbild ausgeschnitten</translation>
    </message>
</context>
<context>
    <name>CameraFieldRules</name>
    <message>
        <source>曝光</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>%1：“%2”不在相机的步长上：从 %3 起每 %4 一档（允许范围 %5）</source>
        <translation>%1: „%2“ ist keine Stufe der Kamera: Die Stufen beginnen bei %3 und steigen um %4 (zulässiger Bereich %5)</translation>
    </message>
    <message>
        <source>%1：相机没有接受“%2”，设置未改变</source>
        <translation>%1: Die Kamera hat „%2“ nicht angenommen; die Einstellung ist unverändert</translation>
    </message>
    <message>
        <source>%1：相机接受了“%2”，但无法读回它采用的值</source>
        <translation>%1: Die Kamera hat „%2“ angenommen, aber der Wert, den sie verwendet, lässt sich nicht zurücklesen</translation>
    </message>
    <message>
        <source>%1：相机没有采用“%2”，而是设为“%3”</source>
        <translation>%1: Die Kamera hat nicht „%2“ übernommen, sondern „%3“ eingestellt</translation>
    </message>
    <message>
        <source>曝光：%1 对应 %2 ×100 µs，超出相机的范围 %3，相机的曝光未改变</source>
        <translation>Belichtung: %1 entspricht %2 ×100 µs und liegt außerhalb des Kamerabereichs %3; die Belichtung der Kamera ist unverändert</translation>
    </message>
    <message>
        <source>%1：“%2”不是相机的曝光档位（允许范围 %3）</source>
        <translation>%1: „%2“ ist keine Belichtungsstufe der Kamera (zulässiger Bereich %3)</translation>
    </message>
    <message>
        <source>设置中保存的相机曝光无效。%1。相机的曝光未改变，请在设备设置中重新选择曝光。</source>
        <translation>Die in den Einstellungen gespeicherte Kamerabelichtung ist ungültig. %1. Die Belichtung der Kamera ist unverändert; wählen Sie die Belichtung in den Geräteeinstellungen neu.</translation>
    </message>
    <message>
        <source>%1，相机的曝光未改变</source>
        <translation>%1; die Belichtung der Kamera ist unverändert</translation>
    </message>
</context>
<context>
    <name>CameraMirrorCorrection</name>
    <message>
        <source>相机矫正</source>
        <translation>Kamerakalibrierung</translation>
    </message>
    <message>
        <source>操作提示：</source>
        <translation>Anleitung:</translation>
    </message>
    <message>
        <source>标定成功，准备好一张纸，在纸上绘制九个圆</source>
        <translation>Kalibrierung erfolgreich. Legen Sie ein Blatt Papier auf, um darauf neun Kreise zu markieren</translation>
    </message>
    <message>
        <source>提示：</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>相机标定成功，接下来进行幅面校正。如果进行过幅面校正，可跳过该步骤</source>
        <translation>Kamerakalibrierung erfolgreich; als Nächstes folgt die Feldkorrektur. Überspringen Sie sie, wenn das Feld bereits korrigiert wurde</translation>
    </message>
    <message>
        <source>标定成功，再对标定板采集一张图像，进行幅面矫正</source>
        <translation>Kalibrierung erfolgreich. Nehmen Sie ein weiteres Bild der Kalibrierplatte für die Feldkorrektur auf</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>Keine Kamera gefunden</translation>
    </message>
    <message>
        <source>相机标定成功，根据实际需要选择手动矫正或视觉矫正</source>
        <translation>Kamerakalibrierung erfolgreich. Wählen Sie je nach Bedarf manuelle oder Bildkorrektur</translation>
    </message>
    <message>
        <source>相机矫正失败，请重新矫正</source>
        <translation>Kamerakalibrierung fehlgeschlagen, bitte erneut kalibrieren</translation>
    </message>
    <message>
        <source>按预览按钮进行采集图像，当前采集进度: %1 / %2</source>
        <translation>Drücken Sie Vorschau, um Bilder aufzunehmen; bisher aufgenommen: %1 / %2</translation>
    </message>
    <message>
        <source>正在计算矫正参数，请稍等</source>
        <translation>Kalibrierparameter werden berechnet, bitte warten</translation>
    </message>
    <message>
        <source>相机矫正参数完成</source>
        <translation>Kamerakalibrierparameter sind bereit</translation>
    </message>
    <message>
        <source>标定文件中未找到reprojection_error字段</source>
        <translation>Die Kalibrierdatei hat kein Feld reprojection_error</translation>
    </message>
    <message>
        <source>读取标定文件异常</source>
        <translation>Die Kalibrierdatei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>当前重投影误差为: %1 像素</source>
        <translation>Rückprojektionsfehler: %1 Pixel</translation>
    </message>
    <message>
        <source>未检测到角点</source>
        <translation>Keine Ecken gefunden</translation>
    </message>
    <message>
        <source>矫正完成</source>
        <translation>Korrektur abgeschlossen</translation>
    </message>
    <message>
        <source>幅面矫正成功，准备好一张纸，进行振镜矫正</source>
        <translation>Feldkorrektur erfolgreich. Legen Sie ein Blatt Papier für die Scannerkorrektur auf</translation>
    </message>
    <message>
        <source>矫正失败，注意光线影响，可重新执行</source>
        <translation>Korrektur fehlgeschlagen; prüfen Sie die Beleuchtung und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>注：</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>矫正失败</source>
        <translation>Korrektur fehlgeschlagen</translation>
    </message>
    <message>
        <source>矫正完成,注意图像是否正常，可以关闭此页面</source>
        <translation>Korrektur abgeschlossen. Prüfen Sie, ob das Bild richtig aussieht; diese Seite kann geschlossen werden</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>相机校正</source>
        <translation>Kamerakalibrierung</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Rotlicht</translation>
    </message>
    <message>
        <source>幅面校正</source>
        <translation>Feldkorrektur</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>使能补光灯</source>
        <translation>Zusatzlicht aktivieren</translation>
    </message>
    <message>
        <source>开启补光灯</source>
        <translation>Zusatzlicht ein</translation>
    </message>
    <message>
        <source>曝光</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Zusatzlicht</translation>
    </message>
    <message>
        <source>加工功率</source>
        <translation>Laserleistung</translation>
    </message>
    <message>
        <source>  %</source>
        <translation>  %</translation>
    </message>
    <message>
        <source>加工速度</source>
        <translation>Markiergeschwindigkeit</translation>
    </message>
    <message>
        <source>（mm/s）</source>
        <translation>(mm/s)</translation>
    </message>
    <message>
        <source>重新矫正相机</source>
        <translation>Kamera neu kalibrieren</translation>
    </message>
    <message>
        <source>手动矫正</source>
        <translation>Manuelle Korrektur</translation>
    </message>
    <message>
        <source>视觉矫正</source>
        <translation>Kamerakorrektur</translation>
    </message>
    <message>
        <source>上一张</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>范围</source>
        <translation>Bereich</translation>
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
        <translation>Neun Kreise senden</translation>
    </message>
    <message>
        <source>抓取图像</source>
        <translation>Bild erfassen</translation>
    </message>
    <message>
        <source>自动矫正</source>
        <translation>Automatische Korrektur</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>进行振镜校正</source>
        <translation>Scanner korrigieren</translation>
    </message>
    <message>
        <source>相机尚未标定；准备好一张纸，在纸上绘制九个圆</source>
        <translation>Die Kamera ist noch nicht kalibriert; legen Sie ein Blatt Papier bereit und markieren Sie neun Kreise darauf</translation>
    </message>
    <message>
        <source>未识别到相机设备，振镜校正只能使用手动测量的点</source>
        <translation>Keine Kamera gefunden: Die Galvo-Korrektur kann nur von Hand gemessene Punkte verwenden</translation>
    </message>
    <message>
        <source>相机尚未标定；接下来进行幅面校正。如果进行过幅面校正，可跳过该步骤</source>
        <translation>Die Kamera ist noch nicht kalibriert; als Nächstes folgt die Feldkorrektur. Wurde das Feld schon korrigiert, kann dieser Schritt entfallen</translation>
    </message>
    <message>
        <source>相机尚未标定；对标定板采集一张图像，进行幅面矫正</source>
        <translation>Die Kamera ist noch nicht kalibriert; nehmen Sie ein Bild der Kalibrierplatte auf, um das Feld zu korrigieren</translation>
    </message>
</context>
<context>
    <name>CaptureGuide</name>
    <message>
        <source>第%1张</source>
        <translation>Bild %1</translation>
    </message>
</context>
<context>
    <name>CorrectionFieldRules</name>
    <message>
        <source>点%1的%2坐标</source>
        <translation>%2-Koordinate von Punkt %1</translation>
    </message>
    <message>
        <source>系数 b_%1 第%2行</source>
        <translation>Koeffizient b_%1, Zeile %2</translation>
    </message>
    <message>
        <source>圆标记尺寸</source>
        <translation>Größe der Kreismarken</translation>
    </message>
    <message>
        <source>%1：“%2”必须是奇数（允许范围 %3 内的奇数）</source>
        <translation>%1: „%2“ muss ungerade sein (eine ungerade Zahl von %3)</translation>
    </message>
</context>
<context>
    <name>FileImport</name>
    <message>
        <source>无法导入文件 %1：%2</source>
        <translation>Die Datei %1 konnte nicht importiert werden: %2</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>不是文件</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>文件无法读取（%1）</source>
        <translation>die Datei ist nicht lesbar (%1)</translation>
    </message>
    <message>
        <source>文件过大（超过 %1 MB）</source>
        <translation>die Datei ist zu groß (über %1 MB)</translation>
    </message>
    <message>
        <source>文件为空</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>不是设置文件（内容不是文本）</source>
        <translation>keine Einstellungsdatei (der Inhalt ist kein Text)</translation>
    </message>
    <message>
        <source>文件不完整（最后一行被截断）</source>
        <translation>die Datei ist unvollständig (die letzte Zeile ist abgeschnitten)</translation>
    </message>
    <message>
        <source>第 %1 行不是设置文件的内容</source>
        <translation>Zeile %1 ist kein Einstellungsinhalt</translation>
    </message>
    <message>
        <source>第 %1 行：节 [%2] 重复出现</source>
        <translation>Zeile %1: der Abschnitt [%2] kommt doppelt vor</translation>
    </message>
    <message>
        <source>第 %1 行：键 %2 重复出现</source>
        <translation>Zeile %1: der Schlüssel %2 kommt doppelt vor</translation>
    </message>
    <message>
        <source>文件中没有任何设置</source>
        <translation>die Datei enthält keine Einstellungen</translation>
    </message>
    <message>
        <source>文件格式错误（第 %1 个字节处：%2）</source>
        <translation>falsches Format (bei Byte %1: %2)</translation>
    </message>
    <message>
        <source>成员 %1 重复出现</source>
        <translation>das Element %1 kommt doppelt vor</translation>
    </message>
    <message>
        <source>无法创建临时文件夹</source>
        <translation>ein temporärer Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>不是设置文件</source>
        <translation>keine Einstellungsdatei</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>磁盘空间已满</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>磁盘为只读</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>文件为只读或已被锁定</source>
        <translation>die Datei ist schreibgeschützt oder gesperrt</translation>
    </message>
    <message>
        <source>没有写入文件夹 %1 的权限</source>
        <translation>keine Berechtigung, in den Ordner %1 zu schreiben</translation>
    </message>
    <message>
        <source>文件夹 %1 不存在</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>源文件 %1 不存在或无法读取</source>
        <translation>die Quelldatei %1 fehlt oder ist nicht lesbar</translation>
    </message>
    <message>
        <source>没有可写入的内容</source>
        <translation>es gibt keinen Inhalt zum Schreiben</translation>
    </message>
    <message>
        <source>写入在完成前被中断</source>
        <translation>das Schreiben wurde vor dem Ende unterbrochen</translation>
    </message>
    <message>
        <source>写入的文件不完整</source>
        <translation>die geschriebene Datei ist unvollständig</translation>
    </message>
    <message>
        <source>写入失败（%1）</source>
        <translation>Schreiben fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>无法保存文件 %1：%2</source>
        <translation>Die Datei %1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>同名的文件夹已存在</source>
        <translation>ein Ordner dieses Namens ist vorhanden</translation>
    </message>
</context>
<context>
    <name>GeneralTitleWidget</name>
    <message>
        <source>最小化</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>单次识别最大匹配个数阈值，规则：
- 单张图片触发一次识别流程时，系统最多识别并输出该数量的目标
- 当识别到的目标数量达到该阈值后，立即停止识别剩余目标（即使图片中还有未识别的目标）
- 参数范围：1~∞</source>
        <translation>Max. Treffer pro Erkennung:
- eine Erkennung eines Bildes findet und meldet höchstens so viele Ziele
- sobald so viele gefunden sind, endet die Erkennung (auch wenn das Bild mehr enthält)
- Bereich: 1~∞</translation>
    </message>
    <message>
        <source>最低匹配分数，规则：
- 识别分数 ≥ 此值 → 判定为有效识别（保留结果）
- 识别分数 ＜ 此值 → 判定为无效识别（过滤/无法识别）
- 参数范围：0~99</source>
        <translation>Minimaler Trefferwert:
- Wert ≥ diesem Wert → gültiger Treffer (behalten)
- Wert &lt; diesem Wert → kein Treffer (verworfen)
- Bereich: 0~99</translation>
    </message>
    <message>
        <source>匹配结果重叠比率阈值（IOU阈值），规则：
- 重叠面积占单个匹配框面积的比例，过滤模板匹配中的重复/重叠匹配结果，避免同一目标被多次识别
- 参数范围：（0% ~ 100%），推荐取值（1%~20%）</source>
        <translation>Überlappungsanteil der Treffer (IOU-Schwellwert):
- die Überlappungsfläche als Anteil eines Trefferrahmens; wiederholte oder überlappende Treffer werden verworfen, damit kein Ziel doppelt gefunden wird
- Bereich: 0% ~ 100%, empfohlen 1%~20%</translation>
    </message>
    <message>
        <source>模板匹配缺陷容忍差异比率，规则：
- 待检测区域与模板的像素差异面积占比 ≤ 此值 → 即使样品有缺角等小缺陷，仍判定为合格
- 差异面积占比 ＞ 此值 → 判定为缺陷（不合格），无法通过模板识别筛选
- 参数范围：（0% ~ 100%），推荐取值（1%~10%）</source>
        <translation>Tolerierte Abweichung von der Vorlage:
- abweichende Fläche ≤ diesem Anteil → das Teil ist in Ordnung, auch mit kleinem Fehler wie einer abgebrochenen Ecke
- abweichende Fläche &gt; diesem Anteil → das Teil ist fehlerhaft und wird nicht erkannt
- Bereich: 0% ~ 100%, empfohlen 1%~10%</translation>
    </message>
    <message>
        <source>视觉定位</source>
        <translation>Kamerapositionierung</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>幅面矫正参数无效，请先进行幅面矫正！</source>
        <translation>Die Feldkorrekturparameter sind ungültig; korrigieren Sie zuerst das Feld!</translation>
    </message>
    <message>
        <source>相机打开失败，请检查相机连接或电源</source>
        <translation>Die Kamera konnte nicht geöffnet werden; prüfen Sie Kabel und Stromversorgung</translation>
    </message>
    <message>
        <source>还未训练模版</source>
        <translation>Noch keine Vorlage trainiert</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>Keine Kamera gefunden</translation>
    </message>
    <message>
        <source>正在打开相机，请稍等</source>
        <translation>Kamera wird geöffnet, bitte warten</translation>
    </message>
    <message>
        <source>坐标:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>灰度值:</source>
        <translation>Grauwert:</translation>
    </message>
    <message>
        <source>Source Image Size</source>
        <translation>Größe des Quellbilds</translation>
    </message>
    <message>
        <source>坐标：-1,-1</source>
        <translation>Position: -1,-1</translation>
    </message>
    <message>
        <source>灰度值：-</source>
        <translation>Grauwert: -</translation>
    </message>
    <message>
        <source>坐标：%1,%2</source>
        <translation>Position: %1,%2</translation>
    </message>
    <message>
        <source>灰度值：%1</source>
        <translation>Grauwert: %1</translation>
    </message>
    <message>
        <source>请选择一个通道</source>
        <translation>Bitte wählen Sie einen Kanal</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>还未截取模版图像!</source>
        <translation>Noch kein Vorlagenbild ausgeschnitten!</translation>
    </message>
    <message>
        <source>请先点击自动生成掩码</source>
        <translation>Klicken Sie zuerst auf Auto-Maske</translation>
    </message>
    <message>
        <source>Source Image Size：%1 x %2</source>
        <translation>Größe des Quellbilds: %1 x %2</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>相机</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>标定</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>匹配分数：</source>
        <translation>Trefferwert:</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>自动掩码</source>
        <translation>Auto-Maske</translation>
    </message>
    <message>
        <source>差异比率:</source>
        <translation>Differenzverhältnis:</translation>
    </message>
    <message>
        <source>重叠比率：</source>
        <translation>Überlappungsanteil:</translation>
    </message>
    <message>
        <source>手动修正掩码</source>
        <translation>Maske von Hand bearbeiten</translation>
    </message>
    <message>
        <source>匹配个数：</source>
        <translation>Treffer:</translation>
    </message>
    <message>
        <source>匹配方法</source>
        <translation>Abgleichmethode</translation>
    </message>
    <message>
        <source>NCC模版匹配</source>
        <translation>NCC-Vorlagenabgleich</translation>
    </message>
    <message>
        <source>边缘特征模版匹配</source>
        <translation>Kantenmerkmal-Vorlagenabgleich</translation>
    </message>
    <message>
        <source>灰度图</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>保存模版</source>
        <translation>Vorlage speichern</translation>
    </message>
    <message>
        <source>取图</source>
        <translation>Bild aufnehmen</translation>
    </message>
    <message>
        <source>读取模版</source>
        <translation>Vorlage laden</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>训练模版</source>
        <translation>Vorlage trainieren</translation>
    </message>
    <message>
        <source>截取模版</source>
        <translation>Vorlage ausschneiden</translation>
    </message>
    <message>
        <source>保存源图像和模版图像</source>
        <translation>Quell- und Vorlagenbild speichern</translation>
    </message>
    <message>
        <source>测试边缘模版匹配算法</source>
        <translation>Kanten-Vorlagenabgleich testen</translation>
    </message>
    <message>
        <source>查看最佳边缘点集</source>
        <translation>Beste Kantenpunkte anzeigen</translation>
    </message>
    <message>
        <source>金字塔模板匹配</source>
        <translation>Pyramiden-Vorlagenabgleich</translation>
    </message>
    <message>
        <source>ORB 特征点匹配</source>
        <translation>ORB-Merkmalsabgleich</translation>
    </message>
    <message>
        <source>特征点模式融合匹配</source>
        <translation>Kombinierter Merkmalsabgleich</translation>
    </message>
    <message>
        <source>轮廓检测</source>
        <translation>Konturerkennung</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>清空日志</source>
        <translation>Protokoll leeren</translation>
    </message>
    <message>
        <source>截取类型</source>
        <translation>Ausschnittform</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>未检测到有效样品</source>
        <translation>Kein gültiges Teil gefunden</translation>
    </message>
    <message>
        <source>还未添加源图像</source>
        <translation>Noch kein Quellbild</translation>
    </message>
    <message>
        <source>图像转换失败</source>
        <translation>Bildumwandlung fehlgeschlagen</translation>
    </message>
    <message>
        <source>未识别到内容</source>
        <translation>Nichts erkannt</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Erkennung fehlgeschlagen</translation>
    </message>
    <message>
        <source>源图像不存在：%1</source>
        <translation>Quellbild nicht gefunden: %1</translation>
    </message>
    <message>
        <source>模板图像不存在：%1</source>
        <translation>Vorlagenbild nicht gefunden: %1</translation>
    </message>
    <message>
        <source>NCC匹配器未初始化</source>
        <translation>Der NCC-Abgleich ist nicht eingerichtet</translation>
    </message>
    <message>
        <source>源图像加载失败</source>
        <translation>Das Quellbild konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>模板图像加载失败</source>
        <translation>Das Vorlagenbild konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>训练模版失败</source>
        <translation>Vorlagentraining fehlgeschlagen</translation>
    </message>
    <message>
        <source>NCC模版匹配结果:</source>
        <translation>NCC-Vorlagenabgleich Ergebnis:</translation>
    </message>
    <message>
        <source>NCC未识别到内容</source>
        <translation>NCC hat nichts erkannt</translation>
    </message>
    <message>
        <source>边缘模版匹配结果:</source>
        <translation>Kanten-Vorlagenabgleich Ergebnis:</translation>
    </message>
    <message>
        <source>边缘匹配未识别到内容</source>
        <translation>Kantenabgleich hat nichts erkannt</translation>
    </message>
    <message>
        <source>创建保存目录失败，请检查桌面权限</source>
        <translation>Der Speicherordner konnte nicht erstellt werden; prüfen Sie die Rechte des Desktops</translation>
    </message>
    <message>
        <source>源图像为空，请先取图或加载图像</source>
        <translation>Kein Quellbild; nehmen Sie zuerst ein Bild auf oder laden Sie eines</translation>
    </message>
    <message>
        <source>模板图像为空，请先截取ROI模板</source>
        <translation>Kein Vorlagenbild; schneiden Sie zuerst eine ROI-Vorlage aus</translation>
    </message>
    <message>
        <source>保存成功！
文件已保存到：%1</source>
        <translation>Gespeichert!
Die Datei liegt in: %1</translation>
    </message>
    <message>
        <source>源图像保存失败
</source>
        <translation>Das Quellbild konnte nicht gespeichert werden
</translation>
    </message>
    <message>
        <source>模板图像保存失败
</source>
        <translation>Das Vorlagenbild konnte nicht gespeichert werden
</translation>
    </message>
    <message>
        <source>还未截取模版图像</source>
        <translation>Noch kein Vorlagenbild ausgeschnitten</translation>
    </message>
    <message>
        <source>训练模版成功</source>
        <translation>Vorlage trainiert</translation>
    </message>
    <message>
        <source>模板图像转换失败</source>
        <translation>Umwandlung des Vorlagenbilds fehlgeschlagen</translation>
    </message>
    <message>
        <source>边缘模板训练成功</source>
        <translation>Kantenvorlage trainiert</translation>
    </message>
    <message>
        <source>尚未成功训练模版，无法保存！
请先截取ROI并点击【训练模版】。</source>
        <translation>Es wurde keine Vorlage trainiert, nichts zu speichern!
Schneiden Sie zuerst einen ROI aus und klicken Sie auf [Vorlage trainieren].</translation>
    </message>
    <message>
        <source>从训练快照裁剪模版失败，请重新训练。</source>
        <translation>Die Vorlage konnte nicht aus dem Trainingsbild ausgeschnitten werden; bitte erneut trainieren.</translation>
    </message>
    <message>
        <source>保存模板文件</source>
        <translation>Vorlagendatei speichern</translation>
    </message>
    <message>
        <source>模板文件 (*.zpr)</source>
        <translation>Vorlagendateien (*.zpr)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>无法打开文件进行写入!</source>
        <translation>Die Datei kann nicht zum Schreiben geöffnet werden!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>模板保存成功（含训练时原图+ROI）</source>
        <translation>Vorlage gespeichert (mit Trainingsbild und ROI)</translation>
    </message>
    <message>
        <source>选择模板文件</source>
        <translation>Vorlagendatei wählen</translation>
    </message>
    <message>
        <source>无法打开模版文件!</source>
        <translation>Die Vorlagendatei kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>该模板未保存原图，无法精确还原ROI位置，请重新取图并框选ROI。</source>
        <translation>Diese Vorlage enthält kein Originalbild, daher kann der ROI nicht genau platziert werden; nehmen Sie ein Bild auf und ziehen Sie den ROI neu.</translation>
    </message>
    <message>
        <source>模板加载成功，请检查ROI和预览图，确认无误后点击【训练模板】。</source>
        <translation>Vorlage geladen. Prüfen Sie ROI und Vorschau und klicken Sie dann auf [Vorlage trainieren].</translation>
    </message>
    <message>
        <source>位置%1: (%2, %3), 角度: %4°, 分数: %5</source>
        <translation>Position %1: (%2, %3), Winkel: %4°, Wert: %5</translation>
    </message>
    <message>
        <source>文件：%1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>原因：%1</source>
        <translation>Grund: %1</translation>
    </message>
    <message>
        <source>文件大于 %1 MB，不是模板文件。</source>
        <translation>Die Datei ist größer als %1 MB und keine Vorlagendatei.</translation>
    </message>
    <message>
        <source>文件为空。</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>文件中没有模板参数，不是模板文件。</source>
        <translation>Die Datei enthält keine Vorlagenparameter und ist keine Vorlagendatei.</translation>
    </message>
    <message>
        <source>%1 的值“%2”不是有效的数字。</source>
        <translation>Der Wert „%2“ von %1 ist keine gültige Zahl.</translation>
    </message>
    <message>
        <source>%1 的值 %2 超出允许的范围。</source>
        <translation>Der Wert %2 von %1 liegt außerhalb des zulässigen Bereichs.</translation>
    </message>
    <message>
        <source>%1 的图像数据已损坏。</source>
        <translation>Die Bilddaten von %1 sind beschädigt.</translation>
    </message>
    <message>
        <source>%1 的图像数据不完整：应有 %2 字节，实有 %3 字节。</source>
        <translation>Die Bilddaten von %1 sind unvollständig: %2 Byte erwartet, %3 Byte vorhanden.</translation>
    </message>
    <message>
        <source>%1 的图像声称有 %2×%3 像素，超出了允许的大小或文件所含的数据。</source>
        <translation>Das Bild von %1 gibt %2×%3 Pixel an, mehr als erlaubt oder als die Datei enthält.</translation>
    </message>
    <message>
        <source>图像编码失败，模板文件未保存！</source>
        <translation>Das Bild konnte nicht kodiert werden; die Vorlagendatei wurde nicht gespeichert!</translation>
    </message>
</context>
<context>
    <name>MaskEditorDialog</name>
    <message>
        <source>手动修正掩码（左键拖拽添加（白色）- 右键拖拽擦除（黑色））</source>
        <translation>Maske bearbeiten (linke Maustaste ziehen zum Hinzufügen (Weiß), rechte zum Löschen (Schwarz))</translation>
    </message>
    <message>
        <source>左键拖拽添加（白色）
右键拖拽擦除（黑色）</source>
        <translation>Mit linker Maustaste ziehen zum Hinzufügen (Weiß)
Mit rechter Maustaste ziehen zum Löschen (Schwarz)</translation>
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
        <translation>Anzahl der Treffer</translation>
    </message>
    <message>
        <source>匹配分数</source>
        <translation>Übereinstimmungswert</translation>
    </message>
    <message>
        <source>重叠比率</source>
        <translation>Überlappungsverhältnis</translation>
    </message>
    <message>
        <source>差异比率</source>
        <translation>Abweichungsverhältnis</translation>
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
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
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
        <translation>3×3-Testmuster markieren</translation>
    </message>
    <message>
        <source>设置振镜参数</source>
        <translation>Scannerparameter einstellen</translation>
    </message>
    <message>
        <source>XY交换</source>
        <translation>XY tauschen</translation>
    </message>
    <message>
        <source>X反向</source>
        <translation>X invertieren</translation>
    </message>
    <message>
        <source>Y反向</source>
        <translation>Y invertieren</translation>
    </message>
    <message>
        <source>标刻图形大小</source>
        <translation>Mustergröße</translation>
    </message>
    <message>
        <source>标刻测试图形</source>
        <translation>Testmuster markieren</translation>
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
        <translation>Grauwert: %1</translation>
    </message>
</context>
<context>
    <name>NinePointsCorrection</name>
    <message>
        <source>还未加载标定图像</source>
        <translation>Noch kein Kalibrierbild geladen</translation>
    </message>
</context>
<context>
    <name>NumberField</name>
    <message>
        <source>%1：请输入“最小-最大”两个数值，例如 %2（允许范围 %3）</source>
        <translation>%1: Geben Sie zwei Werte als „Minimum-Maximum“ ein, z. B. %2 (zulässiger Bereich %3)</translation>
    </message>
    <message>
        <source>%1：最小值 %2 大于最大值 %3</source>
        <translation>%1: das Minimum %2 ist größer als das Maximum %3</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>NumberRule</name>
    <message>
        <source>%1：未填写数值（允许范围 %2）</source>
        <translation>%1: kein Wert eingegeben (zulässiger Bereich %2)</translation>
    </message>
    <message>
        <source>%1：“%2”不是数字（允许范围 %3）</source>
        <translation>%1: „%2“ ist keine Zahl (zulässiger Bereich %3)</translation>
    </message>
    <message>
        <source>%1：“%2”的写法不明确：请用“%3”作小数点，不要使用千位分隔符（允许范围 %4）</source>
        <translation>%1: „%2“ ist nicht eindeutig: Verwenden Sie „%3“ als Dezimaltrennzeichen und keine Tausendertrennzeichen (zulässiger Bereich %4)</translation>
    </message>
    <message>
        <source>%1：“%2”必须是整数（允许范围 %3）</source>
        <translation>%1: „%2“ muss eine ganze Zahl sein (zulässiger Bereich %3)</translation>
    </message>
    <message>
        <source>%1：“%2”最多只能有 %3 位小数（允许范围 %4）</source>
        <translation>%1: „%2“ darf höchstens %3 Nachkommastellen haben (zulässiger Bereich %4)</translation>
    </message>
    <message>
        <source>%1：“%2”不在允许范围 %3 内</source>
        <translation>%1: „%2“ liegt außerhalb des zulässigen Bereichs %3</translation>
    </message>
    <message>
        <source>%1：当前的值 %2 不在允许范围 %3 内</source>
        <translation>%1: der aktuelle Wert %2 liegt außerhalb des zulässigen Bereichs %3</translation>
    </message>
    <message>
        <source>%1：当前的值 %2 不是整数，只能按 %3 的步长标刻（允许范围 %4）</source>
        <translation>%1: Der aktuelle Wert %2 ist keine ganze Zahl; markiert werden kann nur in Schritten von %3 (zulässiger Bereich %4)</translation>
    </message>
</context>
<context>
    <name>USBCameraWidget</name>
    <message>
        <source>USB相机</source>
        <translation>USB-Kamera</translation>
    </message>
    <message>
        <source>当前状态：</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>操作提示：</source>
        <translation>Anleitung:</translation>
    </message>
    <message>
        <source>开启相机</source>
        <translation>Kamera starten</translation>
    </message>
    <message>
        <source>停止相机</source>
        <translation>Kamera stoppen</translation>
    </message>
    <message>
        <source>采集一帧图像</source>
        <translation>Ein Einzelbild erfassen</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>曝光</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>翻转角度</source>
        <translation>Drehwinkel</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>相机运行中</source>
        <translation>Kamera läuft</translation>
    </message>
    <message>
        <source>可以截图，可以停止</source>
        <translation>Bilder können aufgenommen werden; die Kamera kann gestoppt werden</translation>
    </message>
    <message>
        <source>相机断开</source>
        <translation>Kamera getrennt</translation>
    </message>
    <message>
        <source>点击相机启动可使相机</source>
        <translation>Klicken Sie auf Kamera starten, um die Kamera zu verwenden</translation>
    </message>
    <message>
        <source>无相机</source>
        <translation>Keine Kamera</translation>
    </message>
    <message>
        <source>相机未打开，或不提供此项设置</source>
        <translation>Die Kamera ist nicht geöffnet oder bietet diese Einstellung nicht an</translation>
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
        <translation>Gaußscher Weichzeichner:</translation>
    </message>
    <message>
        <source>自适应阈值：</source>
        <translation>Adaptiver Schwellwert:</translation>
    </message>
    <message>
        <source>开运算：</source>
        <translation>Öffnen (Morphologie):</translation>
    </message>
    <message>
        <source>闭运算：</source>
        <translation>Schließen (Morphologie):</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>高级参数设置</source>
        <translation>Erweiterte Parameter</translation>
    </message>
    <message>
        <source>自适应阈值</source>
        <translation>Adaptiver Schwellwert</translation>
    </message>
    <message>
        <source>高斯模糊</source>
        <translation>Gaußscher Weichzeichner</translation>
    </message>
    <message>
        <source>开运算</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>闭运算</source>
        <translation>Schließen</translation>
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
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>校正范围：</source>
        <translation>Korrekturbereich:</translation>
    </message>
    <message>
        <source>点数：</source>
        <translation>Punkte:</translation>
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
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>设置振镜参数</source>
        <translation>Scannerparameter einstellen</translation>
    </message>
    <message>
        <source>标刻校正后的矩形</source>
        <translation>Korrigiertes Rechteck markieren</translation>
    </message>
    <message>
        <source>工作区校正</source>
        <translation>Arbeitsbereichskorrektur</translation>
    </message>
    <message>
        <source>刷新图像</source>
        <translation>Bild aktualisieren</translation>
    </message>
    <message>
        <source>多点矫正</source>
        <translation>Mehrpunktkorrektur</translation>
    </message>
    <message>
        <source>校正方式</source>
        <translation>Korrekturmethode</translation>
    </message>
    <message>
        <source>图像旋转</source>
        <translation>Bild drehen</translation>
    </message>
    <message>
        <source>手动点击</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>手动测量</source>
        <translation>Von Hand messen</translation>
    </message>
    <message>
        <source>视觉识别</source>
        <translation>Kameraerkennung</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Automatische Erkennung</translation>
    </message>
    <message>
        <source>圆标记尺寸</source>
        <translation>Kreismarkengröße</translation>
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
        <translation>Testmuster markieren (Kreise)</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>标刻校正后的圆</source>
        <translation>Korrigierte Kreise markieren</translation>
    </message>
    <message>
        <source>视觉测量</source>
        <translation>Kameramessung</translation>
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
        <translation>Testrechteck markieren</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>保存一张图像</source>
        <translation>Ein Bild speichern</translation>
    </message>
    <message>
        <source>切换到手动设置</source>
        <translation>Zu manuellen Einstellungen wechseln</translation>
    </message>
    <message>
        <source>旋转图像</source>
        <translation>Bild drehen</translation>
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
        <translation>Parameter einstellen</translation>
    </message>
    <message>
        <source>切换回正常模式</source>
        <translation>Zurück zum Normalmodus</translation>
    </message>
    <message>
        <source>显示当前设置的参数</source>
        <translation>Aktuelle Parameter anzeigen</translation>
    </message>
    <message>
        <source>导入九点数据</source>
        <translation>Neun-Punkt-Daten importieren</translation>
    </message>
    <message>
        <source>打开指定参数文件</source>
        <translation>Parameterdatei öffnen</translation>
    </message>
    <message>
        <source>导入多点数据</source>
        <translation>Mehrpunktdaten importieren</translation>
    </message>
    <message>
        <source>保存参数到文件</source>
        <translation>Parameter in Datei speichern</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>视觉矫正</source>
        <translation>Kamerakorrektur</translation>
    </message>
    <message>
        <source>还未进行初次校正</source>
        <translation>Die erste Korrektur wurde noch nicht durchgeführt</translation>
    </message>
    <message>
        <source>还未进行二次校正</source>
        <translation>Die zweite Korrektur wurde noch nicht durchgeführt</translation>
    </message>
    <message>
        <source>场镜大小格式有误</source>
        <translation>Die Größe der Feldlinse ist ungültig</translation>
    </message>
    <message>
        <source>保存校正参数</source>
        <translation>Korrekturparameter speichern</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>参数保存成功！
文件: </source>
        <translation>Parameter gespeichert!
Datei: </translation>
    </message>
    <message>
        <source>参数保存失败！</source>
        <translation>Die Parameter konnten nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>选择校正参数文件</source>
        <translation>Korrekturparameterdatei wählen</translation>
    </message>
    <message>
        <source>参数加载失败！</source>
        <translation>Die Parameter konnten nicht geladen werden!</translation>
    </message>
    <message>
        <source>参数加载并发送成功！
文件: </source>
        <translation>Parameter geladen und gesendet!
Datei: </translation>
    </message>
    <message>
        <source>幅面矫正参数无效，请先进行幅面矫正！</source>
        <translation>Die Feldkorrekturparameter sind ungültig; korrigieren Sie zuerst das Feld!</translation>
    </message>
    <message>
        <source>手动测量不足九个点</source>
        <translation>Es wurden weniger als neun Punkte gemessen</translation>
    </message>
    <message>
        <source>手动点击不足九个点</source>
        <translation>Es wurden weniger als neun Punkte angeklickt</translation>
    </message>
    <message>
        <source>识别不足九个点</source>
        <translation>Weniger als neun Punkte erkannt</translation>
    </message>
    <message>
        <source>识别不足%1个圆</source>
        <translation>Weniger als %1 Kreise erkannt</translation>
    </message>
    <message>
        <source>9点视觉测量成功</source>
        <translation>Neun-Punkt-Bildmessung erfolgreich</translation>
    </message>
    <message>
        <source>%1点视觉测量成功</source>
        <translation>%1-Punkt-Bildmessung erfolgreich</translation>
    </message>
    <message>
        <source>九点校验成功</source>
        <translation>Neun-Punkt-Prüfung erfolgreich</translation>
    </message>
    <message>
        <source>点数请先选择为3x3</source>
        <translation>Stellen Sie die Punkte zuerst auf 3x3</translation>
    </message>
    <message>
        <source>还未进行九点校正</source>
        <translation>Die Neun-Punkt-Korrektur wurde noch nicht durchgeführt</translation>
    </message>
    <message>
        <source>二次九点校验成功</source>
        <translation>Zweite Neun-Punkt-Prüfung erfolgreich</translation>
    </message>
    <message>
        <source>标记点不足%1个点</source>
        <translation>Weniger als %1 markierte Punkte</translation>
    </message>
    <message>
        <source>多点校验成功</source>
        <translation>Mehrpunkt-Prüfung erfolgreich</translation>
    </message>
    <message>
        <source>多次校正参数无效</source>
        <translation>Die Parameter der Mehrfachkorrektur sind ungültig</translation>
    </message>
    <message>
        <source>选择九点坐标文件</source>
        <translation>Neun-Punkt-Koordinatendatei wählen</translation>
    </message>
    <message>
        <source>导入九点数据文件成功</source>
        <translation>Neun-Punkt-Daten importiert</translation>
    </message>
    <message>
        <source>选择多点坐标文件</source>
        <translation>Mehrpunkt-Koordinatendatei wählen</translation>
    </message>
    <message>
        <source>文本文件 (*.txt);;所有文件 (*.*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>导入多点数据文件成功</source>
        <translation>Mehrpunktdaten importiert</translation>
    </message>
    <message>
        <source>还未进行多次校正</source>
        <translation>Die Mehrfachkorrektur wurde noch nicht durchgeführt</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>Keine Kamera gefunden</translation>
    </message>
    <message>
        <source>正在打开相机，请稍等</source>
        <translation>Kamera wird geöffnet, bitte warten</translation>
    </message>
    <message>
        <source>工作区域校正成功</source>
        <translation>Arbeitsbereichskorrektur erfolgreich</translation>
    </message>
    <message>
        <source>工作区域校正失败，请重新矫正</source>
        <translation>Arbeitsbereichskorrektur fehlgeschlagen, bitte erneut korrigieren</translation>
    </message>
    <message>
        <source>请先选择两个点</source>
        <translation>Wählen Sie zuerst zwei Punkte</translation>
    </message>
    <message>
        <source>没有可旋转的图像</source>
        <translation>Kein Bild zum Drehen</translation>
    </message>
    <message>
        <source>选择旋转方式</source>
        <translation>Drehung wählen</translation>
    </message>
    <message>
        <source>请选择旋转方式：</source>
        <translation>Wie soll das Bild gedreht werden:</translation>
    </message>
    <message>
        <source>使两点连线水平</source>
        <translation>Verbindungslinie beider Punkte waagerecht stellen</translation>
    </message>
    <message>
        <source>使两点连线垂直</source>
        <translation>Verbindungslinie beider Punkte senkrecht stellen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>当前没有图像可保存</source>
        <translation>Kein Bild zum Speichern</translation>
    </message>
    <message>
        <source>无法创建文件夹: </source>
        <translation>Ordner kann nicht erstellt werden: </translation>
    </message>
    <message>
        <source>原图保存失败; </source>
        <translation>Das Originalbild konnte nicht gespeichert werden; </translation>
    </message>
    <message>
        <source>无法获取视频处理线程; </source>
        <translation>Der Video-Thread ist nicht verfügbar; </translation>
    </message>
    <message>
        <source>校正后图像为空; </source>
        <translation>Das korrigierte Bild ist leer; </translation>
    </message>
    <message>
        <source>校正图保存失败; </source>
        <translation>Das korrigierte Bild konnte nicht gespeichert werden; </translation>
    </message>
    <message>
        <source>图像保存成功！
路径: %1</source>
        <translation>Bild gespeichert!
Pfad: %1</translation>
    </message>
    <message>
        <source>保存过程出错: </source>
        <translation>Fehler beim Speichern: </translation>
    </message>
    <message>
        <source>无法打开文件：%1</source>
        <translation>Die Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>文件过大，不是校正参数文件。</source>
        <translation>Die Datei ist zu groß für eine Korrekturparameterdatei.</translation>
    </message>
    <message>
        <source>第%1行无法读取：%2</source>
        <translation>Zeile %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>初次校正参数应各有9个，文件中为 %1。</source>
        <translation>Die erste Korrektur braucht 9 Werte je Achse; die Datei enthält %1.</translation>
    </message>
    <message>
        <source>二次校正参数应各有9个或都没有，文件中为 %1。</source>
        <translation>Die zweite Korrektur braucht 9 Werte je Achse oder gar keine; die Datei enthält %1.</translation>
    </message>
    <message>
        <source>正向模型参数应各有9个，文件中为 %1。</source>
        <translation>Das Vorwärtsmodell braucht 9 Werte je Achse; die Datei enthält %1.</translation>
    </message>
    <message>
        <source>文件: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>九点校正失败：点%1的逆向求解未收敛（偏差约 %2 mm），未发送任何参数。
请检查测量点的顺序和方向是否与理论点一致。</source>
        <translation>Neun-Punkt-Korrektur fehlgeschlagen: Die inverse Lösung für Punkt %1 ist nicht konvergiert (Abweichung etwa %2 mm); es wurden keine Parameter gesendet.
Prüfen Sie, ob die Messpunkte dieselbe Reihenfolge und Richtung haben wie die Sollpunkte.</translation>
    </message>
    <message>
        <source>多点校正的结果建立在当前生效的校正之上，测量点应来自用当前校正打出的标记。
确定发送新的校正参数吗？</source>
        <translation>Die Mehrpunktkorrektur baut auf der aktuell wirksamen Korrektur auf: Die Messpunkte müssen von Markierungen stammen, die mit dieser Korrektur gemacht wurden.
Neue Korrekturparameter senden?</translation>
    </message>
    <message>
        <source>这组测量点与得出当前校正的测量点相同：再用它校正，会把同样的偏差再补偿一次。</source>
        <translation>Diese Messpunkte sind dieselben, aus denen die aktuelle Korrektur entstand: Eine erneute Korrektur damit gleicht denselben Fehler ein zweites Mal aus.</translation>
    </message>
    <message>
        <source>文件过大，不是坐标文件。</source>
        <translation>Die Datei ist zu groß für eine Punktdatei.</translation>
    </message>
    <message>
        <source>导入失败！%1</source>
        <translation>Import fehlgeschlagen! %1</translation>
    </message>
    <message>
        <source>文件为空。</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>第%1行无法读作坐标：%2</source>
        <translation>Zeile %1 lässt sich nicht als Punkt lesen: %2</translation>
    </message>
    <message>
        <source>第%1行的序号超出范围（1-9）：%2</source>
        <translation>Zeile %1 hat eine Nummer außerhalb von 1-9: %2</translation>
    </message>
    <message>
        <source>第%1行的序号%2重复。</source>
        <translation>Zeile %1 wiederholt die Nummer %2.</translation>
    </message>
    <message>
        <source>文件中有效点数为 %1，需要正好9个点。</source>
        <translation>Die Datei enthält %1 gültige Punkte; genau 9 sind nötig.</translation>
    </message>
    <message>
        <source>文件中有效点数为 %1，需要 25、49 或 81 个点。</source>
        <translation>Die Datei enthält %1 gültige Punkte; 25, 49 oder 81 sind nötig.</translation>
    </message>
    <message>
        <source>校正范围</source>
        <translation>Korrekturbereich</translation>
    </message>
    <message>
        <source>校正参数超出范围，未发送任何参数。</source>
        <translation>Ein Korrekturparameter liegt außerhalb des Bereichs; es wurden keine Parameter gesendet.</translation>
    </message>
    <message>
        <source>参数文件中的校正参数超出范围，未发送任何参数。</source>
        <translation>Ein Korrekturparameter in der Parameterdatei liegt außerhalb des Bereichs; es wurden keine Parameter gesendet.</translation>
    </message>
</context>
<context>
    <name>WizardFieldRules</name>
    <message>
        <source>曝光</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>加工功率</source>
        <translation>Bearbeitungsleistung</translation>
    </message>
    <message>
        <source>加工速度</source>
        <translation>Bearbeitungsgeschwindigkeit</translation>
    </message>
</context>
</TS>
