<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>AdvParamFile</name>
    <message>
        <source>喷码速度(mm/s)</source>
        <translation>Codiergeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>跳转速度(mm/s)</source>
        <translation>Sprunggeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Leistung (%)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenz (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Pulsbreite (ns)</translation>
    </message>
    <message>
        <source>跳转延时(μs)</source>
        <translation>Sprungverzögerung (μs)</translation>
    </message>
    <message>
        <source>打点延时(μs)</source>
        <translation>Punktverzögerung (μs)</translation>
    </message>
    <message>
        <source>喷码延时(μs)</source>
        <translation>Codierverzögerung (μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>Eckverzögerung (μs)</translation>
    </message>
    <message>
        <source>开光延时(μs)</source>
        <translation>Laser-Ein-Verzögerung (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Laser-Aus-Verzögerung (μs)</translation>
    </message>
    <message>
        <source>当前笔号</source>
        <translation>Aktueller Stift</translation>
    </message>
    <message>
        <source>没有保存的默认值：%1</source>
        <translation>Keine gespeicherten Standardwerte: %1</translation>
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
        <translation>Schließen</translation>
    </message>
    <message>
        <source>修改默认标刻参数</source>
        <translation>Standard-Markierparameter ändern</translation>
    </message>
    <message>
        <source>创建配置目录失败：</source>
        <translation>Einstellungsordner kann nicht erstellt werden: </translation>
    </message>
    <message>
        <source>已创建配置目录：</source>
        <translation>Einstellungsordner erstellt: </translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingWidget</name>
    <message>
        <source>图层</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>恢复默认值</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
    <message>
        <source>修改默认值</source>
        <translation>Standardwerte ändern</translation>
    </message>
    <message>
        <source>当前笔号</source>
        <translation>Aktueller Stift</translation>
    </message>
    <message>
        <source>高级参数</source>
        <translation>Erweiterte Parameter</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>高级参数设置</source>
        <translation>Erweiterte Parameter</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>默认值未恢复：</source>
        <translation>Standardwerte nicht wiederhergestellt:</translation>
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
        <translation>Stopp</translation>
    </message>
    <message>
        <source>老化时间：</source>
        <translation>Einbrennzeit:</translation>
    </message>
    <message>
        <source>剩余时间：</source>
        <translation>Restzeit:</translation>
    </message>
    <message>
        <source>打标次数：</source>
        <translation>Markieranzahl:</translation>
    </message>
</context>
<context>
    <name>AiConversion</name>
    <message>
        <source>转换超时或启动失败</source>
        <translation>Die Konvertierung hat das Zeitlimit überschritten oder ist nicht gestartet</translation>
    </message>
    <message>
        <source>输入文件不存在: %1</source>
        <translation>Eingabedatei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>找不到 Ghostscript: %1</source>
        <translation>Ghostscript nicht gefunden: %1</translation>
    </message>
    <message>
        <source>找不到 pdf2svg: %1</source>
        <translation>pdf2svg nicht gefunden: %1</translation>
    </message>
    <message>
        <source>无法创建临时 PDF 文件</source>
        <translation>Die temporäre PDF-Datei kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>无法创建临时 SVG 文件</source>
        <translation>Die temporäre SVG-Datei kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>无法打开源文件: %1 (错误: %2)</source>
        <translation>Quelldatei kann nicht geöffnet werden: %1 (Fehler: %2)</translation>
    </message>
    <message>
        <source>无法创建目标文件: %1 (错误: %2)</source>
        <translation>Zieldatei kann nicht erstellt werden: %1 (Fehler: %2)</translation>
    </message>
    <message>
        <source>Ghostscript 转换失败: %1</source>
        <translation>Ghostscript-Konvertierung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>pdf2svg 转换失败: %1</source>
        <translation>pdf2svg-Konvertierung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>生成的 SVG 文件无效或为空</source>
        <translation>Die erzeugte SVG-Datei ist ungültig oder leer</translation>
    </message>
    <message>
        <source>无法打开 SVG 文件: %1</source>
        <translation>SVG-Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>SVG 中没有找到路径数据</source>
        <translation>Die SVG enthält keine Pfaddaten</translation>
    </message>
</context>
<context>
    <name>AmplifyWidget</name>
    <message>
        <source>扩幅</source>
        <translation>Felderweiterung</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Laufrichtung</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>导程校正计算</source>
        <translation>Steigungskorrektur</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Steigung</translation>
    </message>
    <message>
        <source>视觉批量打标，每次识别定位打标完成后,传输带要移动的距离</source>
        <translation>Serienmarkierung mit Kamera: der Weg, den das Förderband nach jedem erkannten und markierten Teil fährt</translation>
    </message>
    <message>
        <source>步进距离(mm)</source>
        <translation>Schrittweite (mm)</translation>
    </message>
    <message>
        <source>传输带当前向右走</source>
        <translation>Förderband läuft nach rechts</translation>
    </message>
    <message>
        <source>传输带当前向左走</source>
        <translation>Förderband läuft nach links</translation>
    </message>
    <message>
        <source>1、该参数作用于传输带批量打标防重码功能,不用于改变传输带实际运行方向
2、需判断传输带当前运动走向，设置好导程参数并选择与传输带当前运动方向一致的选项</source>
        <translation>1. Diese Einstellung dient dem Doppelcode-Schutz beim Serienmarkieren auf dem Förderband; sie ändert nicht die Laufrichtung des Förderbands
2. Prüfen Sie, in welche Richtung das Förderband läuft, stellen Sie die Steigung ein und wählen Sie die Option, die dieser Richtung entspricht</translation>
    </message>
    <message>
        <source>防重码</source>
        <translation>Doppelcode-Schutz</translation>
    </message>
    <message>
        <source>电机摆向</source>
        <translation>Motorrichtung</translation>
    </message>
    <message>
        <source>不旋转</source>
        <translation>Keine Drehung</translation>
    </message>
    <message>
        <source>旋转90°</source>
        <translation>90° drehen</translation>
    </message>
</context>
<context>
    <name>AreaMirrorCorrect</name>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>Der Laser ist nicht verbunden; prüfen Sie ihn und versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>区域矫正</source>
        <translation>Bereichskorrektur</translation>
    </message>
    <message>
        <source>平面场镜</source>
        <translation>Planfeldlinse</translation>
    </message>
    <message>
        <source>内雕场镜</source>
        <translation>Innengravur-Feldlinse</translation>
    </message>
    <message>
        <source> 区域</source>
        <translation> Bereich</translation>
    </message>
    <message>
        <source> 测试</source>
        <translation> Test</translation>
    </message>
    <message>
        <source>场镜1</source>
        <translation>Feldlinse 1</translation>
    </message>
    <message>
        <source>场镜2</source>
        <translation>Feldlinse 2</translation>
    </message>
    <message>
        <source>使用校正文件</source>
        <translation>Korrekturdatei verwenden</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>视觉矫正</source>
        <translation>Kamerakorrektur</translation>
    </message>
    <message>
        <source>未使能</source>
        <translation>Deaktiviert</translation>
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
        <source>工作范围</source>
        <translation>Arbeitsbereich</translation>
    </message>
    <message>
        <source>枕型</source>
        <translation>Kissenförmig</translation>
    </message>
    <message>
        <source>梯形</source>
        <translation>Trapez</translation>
    </message>
    <message>
        <source>错切</source>
        <translation>Scheren</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Faser</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Blaulicht</translation>
    </message>
    <message>
        <source>指引光</source>
        <translation>Pilotlicht</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>振镜工作焦距</source>
        <translation>Scanner-Arbeitsabstand</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Pulsbreite</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>出光时间</source>
        <translation>Emissionszeit</translation>
    </message>
    <message>
        <source>光点</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>连续打圆</source>
        <translation>Fortlaufende Kreise</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>振镜矫正</source>
        <translation>Scannerkorrektur</translation>
    </message>
    <message>
        <source>相机</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>相机矫正</source>
        <translation>Kamerakalibrierung</translation>
    </message>
    <message>
        <source>导出相机数据</source>
        <translation>Kameradaten exportieren</translation>
    </message>
    <message>
        <source>导入相机数据</source>
        <translation>Kameradaten importieren</translation>
    </message>
    <message>
        <source>全局参数</source>
        <translation>Globale Parameter</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>场镜切换</source>
        <translation>Feldlinse wechseln</translation>
    </message>
    <message>
        <source>确定要切换到 %1 吗？</source>
        <translation>Zu %1 wechseln?</translation>
    </message>
    <message>
        <source>设置成功，切换到场镜1参数</source>
        <translation>Erledigt: Parameter der Feldlinse 1 aktiv</translation>
    </message>
    <message>
        <source>设置成功，切换到场镜2参数</source>
        <translation>Erledigt: Parameter der Feldlinse 2 aktiv</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>设备连接已断开，矫正参数保存失败，确认设备已连接再进行矫正!</source>
        <translation>Das Gerät ist getrennt und die Korrektur wurde nicht gespeichert; verbinden Sie das Gerät vor dem Korrigieren!</translation>
    </message>
    <message>
        <source>红光横向方向校正比例</source>
        <translation>Rotlicht horizontale Skalierung</translation>
    </message>
    <message>
        <source>红光纵向方向校正比例</source>
        <translation>Rotlicht vertikale Skalierung</translation>
    </message>
    <message>
        <source>蓝光横向方向校正比例</source>
        <translation>Blaulicht horizontale Skalierung</translation>
    </message>
    <message>
        <source>蓝光纵向方向校正比例</source>
        <translation>Blaulicht vertikale Skalierung</translation>
    </message>
    <message>
        <source>指引光横向方向校正比例</source>
        <translation>Pilotlicht horizontale Skalierung</translation>
    </message>
    <message>
        <source>指引光纵向方向校正比例</source>
        <translation>Pilotlicht vertikale Skalierung</translation>
    </message>
    <message>
        <source>红光横向校正比例</source>
        <translation>Rotlicht horizontale Skalierung</translation>
    </message>
    <message>
        <source>红光纵向校正比例</source>
        <translation>Rotlicht vertikale Skalierung</translation>
    </message>
    <message>
        <source>蓝光横向校正比例</source>
        <translation>Blaulicht horizontale Skalierung</translation>
    </message>
    <message>
        <source>蓝光纵向校正比例</source>
        <translation>Blaulicht vertikale Skalierung</translation>
    </message>
    <message>
        <source>指引光光横向校正比例</source>
        <translation>Pilotlicht horizontale Skalierung</translation>
    </message>
    <message>
        <source>无法打开场镜文件进行读取!</source>
        <translation>Die Feldlinsendatei kann nicht zum Lesen geöffnet werden!</translation>
    </message>
    <message>
        <source>导入设置</source>
        <translation>Einstellungen importieren</translation>
    </message>
    <message>
        <source>配置文件 (*.ini)</source>
        <translation>Einstellungsdateien (*.ini)</translation>
    </message>
    <message>
        <source>场镜矫正参数设置导入失败!</source>
        <translation>Die Feldlinsenkorrektur konnte nicht importiert werden!</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>校正文件已成功导入!</source>
        <translation>Korrekturdatei importiert!</translation>
    </message>
    <message>
        <source>导出设置</source>
        <translation>Einstellungen exportieren</translation>
    </message>
    <message>
        <source>校正文件</source>
        <translation>Korrekturdatei</translation>
    </message>
    <message>
        <source>标定文件导出成功</source>
        <translation>Kalibrierdatei exportiert</translation>
    </message>
    <message>
        <source>无法打开场镜文件进行写入!</source>
        <translation>Die Feldlinsendatei kann nicht zum Schreiben geöffnet werden!</translation>
    </message>
    <message>
        <source>请先连接设备!</source>
        <translation>Verbinden Sie zuerst das Gerät!</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>无法打开文件进行写入!</source>
        <translation>Die Datei kann nicht zum Schreiben geöffnet werden!</translation>
    </message>
    <message>
        <source>配置文件 (*.cfg)</source>
        <translation>Einstellungsdateien (*.cfg)</translation>
    </message>
    <message>
        <source>配置文件有错误!</source>
        <translation>Die Einstellungsdatei enthält Fehler!</translation>
    </message>
    <message>
        <source>光源类型未设置</source>
        <translation>Quellentyp nicht festgelegt</translation>
    </message>
    <message>
        <source>“%1”中有控制器不接受的值，文件未导入：</source>
        <translation>„%1“ enthält Werte, die die Steuerung nicht annimmt; die Datei wurde nicht importiert:</translation>
    </message>
    <message>
        <source>还没有视觉校正参数文件</source>
        <translation>es gibt noch keine Bildkorrekturdatei</translation>
    </message>
    <message>
        <source>像素比例无效</source>
        <translation>der Pixelmaßstab ist ungültig</translation>
    </message>
    <message>
        <source>透视矩阵无效</source>
        <translation>die Perspektivmatrix ist ungültig</translation>
    </message>
    <message>
        <source>工作区域无效</source>
        <translation>der Arbeitsbereich ist ungültig</translation>
    </message>
    <message>
        <source>幅面比例无效</source>
        <translation>die Feldmaßstäbe sind ungültig</translation>
    </message>
    <message>
        <source>没有可用的相机校正：%1。
请先完成相机矫正，未向设备发送任何参数。</source>
        <translation>Keine verwendbare Kamerakorrektur: %1.
Schließen Sie zuerst die Kamerakorrektur ab; es wurden keine Parameter an das Gerät gesendet.</translation>
    </message>
    <message>
        <source>文件：%1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>文件中没有可导入的场镜参数，不是校正文件。</source>
        <translation>Die Datei enthält keine Feldlinsenwerte zum Importieren und ist keine Korrekturdatei.</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>Die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>文件过大，不是参数文件。</source>
        <translation>Die Datei ist zu groß für eine Parameterdatei.</translation>
    </message>
    <message>
        <source>文件不是参数文件（应为一个 JSON 对象）。</source>
        <translation>Die Datei ist keine Parameterdatei (sie muss ein JSON-Objekt sein).</translation>
    </message>
    <message>
        <source>文件只有 %1 个参数，至少应有 %2 个。</source>
        <translation>Die Datei enthält nur %1 Parameter; mindestens %2 sind nötig.</translation>
    </message>
</context>
<context>
    <name>AxisPage</name>
    <message>
        <source>每转脉冲数</source>
        <translation>Pulse pro Umdrehung</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Untersetzung</translation>
    </message>
    <message>
        <source>电机启动速度</source>
        <translation>Motor-Startgeschwindigkeit</translation>
    </message>
    <message>
        <source>振镜加速度</source>
        <translation>Scannerbeschleunigung</translation>
    </message>
    <message>
        <source>电机默认速度</source>
        <translation>Motor-Standardgeschwindigkeit</translation>
    </message>
    <message>
        <source>电机最大速度</source>
        <translation>Motor-Höchstgeschwindigkeit</translation>
    </message>
    <message>
        <source>电机加速度</source>
        <translation>Motorbeschleunigung</translation>
    </message>
    <message>
        <source>振镜默认速度</source>
        <translation>Scanner-Standardgeschwindigkeit</translation>
    </message>
    <message>
        <source>振镜最大速度</source>
        <translation>Scanner-Höchstgeschwindigkeit</translation>
    </message>
    <message>
        <source>最小坐标</source>
        <translation>Minimale Position</translation>
    </message>
    <message>
        <source>最大坐标</source>
        <translation>Maximale Position</translation>
    </message>
    <message>
        <source>闲置电流</source>
        <translation>Ruhestrom</translation>
    </message>
    <message>
        <source>运行电流</source>
        <translation>Betriebsstrom</translation>
    </message>
    <message>
        <source>电机运行延时</source>
        <translation>Motor-Laufverzögerung</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Steigung</translation>
    </message>
    <message>
        <source>启动速度</source>
        <translation>Startgeschwindigkeit</translation>
    </message>
    <message>
        <source>加速度</source>
        <translation>Beschleunigung</translation>
    </message>
    <message>
        <source>自动调节位置速度</source>
        <translation>Automatische Positioniergeschwindigkeit</translation>
    </message>
    <message>
        <source>手动调节位置速度</source>
        <translation>Geschwindigkeit manuelle Positionierung</translation>
    </message>
    <message>
        <source>位置偏移</source>
        <translation>Positionsversatz</translation>
    </message>
    <message>
        <source>回零速度</source>
        <translation>Referenzfahrt-Geschwindigkeit</translation>
    </message>
    <message>
        <source>回零启动速度</source>
        <translation>Referenzfahrt-Startgeschw.</translation>
    </message>
    <message>
        <source>回零加速度</source>
        <translation>Referenzfahrt-Beschleunigung</translation>
    </message>
    <message>
        <source>回零超时</source>
        <translation>Referenzfahrt-Zeitlimit</translation>
    </message>
    <message>
        <source>次原点（零点偏移）</source>
        <translation>Zweiter Ursprung (Nullpunktversatz)</translation>
    </message>
    <message>
        <source>移动距离</source>
        <translation>Verfahrweg</translation>
    </message>
</context>
<context>
    <name>CalMirrorRotia</name>
    <message>
        <source>理论值</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>实际值</source>
        <translation>Messwert</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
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
        <translation>Füllabstand</translation>
    </message>
    <message>
        <source>填充角度</source>
        <translation>Füllwinkel</translation>
    </message>
    <message>
        <source>填充缩进</source>
        <translation>Fülleinzug</translation>
    </message>
    <message>
        <source>最大功率%</source>
        <translation>Maximale Leistung %</translation>
    </message>
</context>
<context>
    <name>ColourParamList</name>
    <message>
        <source>色号组 %1 的编号无效</source>
        <translation>die Farbgruppe %1 hat keine gültige Nummer</translation>
    </message>
    <message>
        <source>色号 %1 的参数 %2 不是数字</source>
        <translation>Parameter %2 der Farbe %1 ist keine Zahl</translation>
    </message>
    <message>
        <source>色号 %1 的颜色值无效</source>
        <translation>der Farbwert der Farbe %1 ist ungültig</translation>
    </message>
    <message>
        <source>文件中没有色号</source>
        <translation>die Datei enthält keine Farben</translation>
    </message>
    <message>
        <source>色号 %1</source>
        <translation>Farbe %1</translation>
    </message>
    <message>
        <source>色号 %1“%2”</source>
        <translation>Farbe %1 „%2“</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>……共%1个超出范围的值</source>
        <translation>… insgesamt %1 Werte außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>以下色号的参数超出允许范围：</source>
        <translation>Diese Farben haben Parameter außerhalb des zulässigen Bereichs:</translation>
    </message>
</context>
<context>
    <name>CommandGate</name>
    <message>
        <source>“%1”不是控制器的命令，未发送</source>
        <translation>„%1“ ist kein Befehl der Steuerung; es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>%1（%2）：没有数值，未发送</source>
        <translation>%1 (%2): kein Wert; es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>%1（%2）：“%3”不是控制器能读的十进制数（不能有指数、十六进制、多余的前导 0 或逗号），未发送</source>
        <translation>%1 (%2): „%3“ ist keine Dezimalzahl, die die Steuerung lesen kann (kein Exponent, keine Hexadezimalzahl, keine überzählige führende 0, kein Komma); es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>%1（%2）：“%3”必须是整数，未发送</source>
        <translation>%1 (%2): „%3“ muss eine ganze Zahl sein; es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>%1（%2）：“%3”最多只能有 %4 位小数，未发送</source>
        <translation>%1 (%2): „%3“ darf höchstens %4 Nachkommastellen haben; es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>%1（%2）：“%3”不在允许范围 %4 内，未发送</source>
        <translation>%1 (%2): „%3“ liegt außerhalb des zulässigen Bereichs %4; es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>测试图形的 G 代码中有未知的字“%1”，未发送</source>
        <translation>Der G-Code des Testmusters enthält ein unbekanntes Wort „%1“; es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>%1（%2）：“%3”应为 %4 个用逗号分隔的数值，未发送</source>
        <translation>%1 (%2): „%3“ sollte aus %4 durch Kommas getrennten Werten bestehen; es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>%1（%2）：登录数据不是有效的 Base64 文本，未发送</source>
        <translation>%1 (%2): die Anmeldedaten sind kein gültiger Base64-Text; es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>%1（%2）：名称或密码为空、含有控制字符或多于一个“:”，未发送</source>
        <translation>%1 (%2): Name oder Passwort ist leer oder enthält ein Steuerzeichen oder mehr als ein „:“; es wurde nichts gesendet</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>滚轴</source>
        <translation>Walze</translation>
    </message>
    <message>
        <source>夹爪</source>
        <translation>Spannfutter</translation>
    </message>
    <message>
        <source>扩展轴</source>
        <translation>Erweiterungsachse</translation>
    </message>
    <message>
        <source>Z轴厚度</source>
        <translation>Z-Achse: Dicke</translation>
    </message>
    <message>
        <source>Z轴移动距离</source>
        <translation>Z-Achse: Verfahrweg</translation>
    </message>
    <message>
        <source>开始标刻命令</source>
        <translation>Befehl „Markieren starten“</translation>
    </message>
    <message>
        <source>开始预览命令</source>
        <translation>Befehl „Vorschau starten“</translation>
    </message>
    <message>
        <source>标刻模式</source>
        <translation>Markiermodus</translation>
    </message>
    <message>
        <source>旋转轴直径</source>
        <translation>Durchmesser der Drehachse</translation>
    </message>
    <message>
        <source>电机运行命令</source>
        <translation>Motor-Fahrbefehl</translation>
    </message>
    <message>
        <source>电机轴号</source>
        <translation>Motorachsennummer</translation>
    </message>
    <message>
        <source>电机运行参数</source>
        <translation>Motor-Fahrparameter</translation>
    </message>
    <message>
        <source>电机运行距离</source>
        <translation>Motor-Fahrweg</translation>
    </message>
    <message>
        <source>设备登录</source>
        <translation>Geräteanmeldung</translation>
    </message>
    <message>
        <source>Wi-Fi 设置</source>
        <translation>WLAN-Einrichtung</translation>
    </message>
    <message>
        <source>控制器参数 $%1</source>
        <translation>Steuerungsparameter $%1</translation>
    </message>
    <message>
        <source>测试图形的 G 指令</source>
        <translation>G-Befehl des Testmusters</translation>
    </message>
    <message>
        <source>测试图形的 M 指令</source>
        <translation>M-Befehl des Testmusters</translation>
    </message>
    <message>
        <source>测试图形的光源（L）</source>
        <translation>Lichtquelle des Testmusters (L)</translation>
    </message>
    <message>
        <source>测试图形的 X 坐标</source>
        <translation>X-Koordinate des Testmusters</translation>
    </message>
    <message>
        <source>测试图形的 Y 坐标</source>
        <translation>Y-Koordinate des Testmusters</translation>
    </message>
    <message>
        <source>测试图形的功率（S，0.1%）</source>
        <translation>Leistung des Testmusters (S, 0,1 %)</translation>
    </message>
    <message>
        <source>测试图形的速度（F）</source>
        <translation>Geschwindigkeit des Testmusters (F)</translation>
    </message>
    <message>
        <source>测试图形的频率（Q）</source>
        <translation>Frequenz des Testmusters (Q)</translation>
    </message>
    <message>
        <source>测试图形的出光时间（P）</source>
        <translation>Emissionsdauer des Testmusters (P)</translation>
    </message>
    <message>
        <source>测试图形的脉宽（P）</source>
        <translation>Pulsbreite des Testmusters (P)</translation>
    </message>
    <message>
        <source>Z轴次原点</source>
        <translation>Z-Achse: zweiter Ursprung</translation>
    </message>
    <message>
        <source>Z轴位置</source>
        <translation>Z-Achse: Position</translation>
    </message>
    <message>
        <source>Z轴位置偏移</source>
        <translation>Z-Achse: Positionsversatz</translation>
    </message>
    <message>
        <source>激光器%1 标刻速度</source>
        <translation>Markiergeschwindigkeit Laser %1</translation>
    </message>
    <message>
        <source>激光器%1 跳转速度</source>
        <translation>Sprunggeschwindigkeit Laser %1</translation>
    </message>
    <message>
        <source>激光器%1 功率</source>
        <translation>Leistung Laser %1</translation>
    </message>
    <message>
        <source>激光器%1 频率</source>
        <translation>Frequenz Laser %1</translation>
    </message>
    <message>
        <source>激光器%1 脉宽</source>
        <translation>Pulsbreite Laser %1</translation>
    </message>
    <message>
        <source>激光器%1 跳转延时</source>
        <translation>Sprungverzögerung Laser %1</translation>
    </message>
    <message>
        <source>激光器%1 打点延时</source>
        <translation>Punktverzögerung Laser %1</translation>
    </message>
    <message>
        <source>激光器%1 拐点延时</source>
        <translation>Eckverzögerung Laser %1</translation>
    </message>
    <message>
        <source>激光器%1 开光延时</source>
        <translation>Ein-Verzögerung Laser %1</translation>
    </message>
    <message>
        <source>激光器%1 关光延时</source>
        <translation>Aus-Verzögerung Laser %1</translation>
    </message>
    <message>
        <source>Z轴导程</source>
        <translation>Steigung der Z-Achse</translation>
    </message>
    <message>
        <source>Z轴回零速度</source>
        <translation>Referenzfahrt-Geschwindigkeit der Z-Achse</translation>
    </message>
    <message>
        <source>Z轴自动速度</source>
        <translation>Automatikgeschwindigkeit der Z-Achse</translation>
    </message>
    <message>
        <source>Z轴手动速度</source>
        <translation>Handgeschwindigkeit der Z-Achse</translation>
    </message>
    <message>
        <source>Z轴每转脉冲数</source>
        <translation>Pulse pro Umdrehung der Z-Achse</translation>
    </message>
    <message>
        <source>Z轴减速比</source>
        <translation>Untersetzung der Z-Achse</translation>
    </message>
    <message>
        <source>Z轴启动速度</source>
        <translation>Startgeschwindigkeit der Z-Achse</translation>
    </message>
    <message>
        <source>Z轴加速度</source>
        <translation>Beschleunigung der Z-Achse</translation>
    </message>
    <message>
        <source>Z轴启动速度（回零）</source>
        <translation>Startgeschwindigkeit der Z-Achse (Referenzfahrt)</translation>
    </message>
    <message>
        <source>Z轴加速度（回零）</source>
        <translation>Beschleunigung der Z-Achse (Referenzfahrt)</translation>
    </message>
    <message>
        <source>Z轴回零超时</source>
        <translation>Referenzfahrt-Zeitlimit der Z-Achse</translation>
    </message>
    <message>
        <source>Z轴运行电流</source>
        <translation>Betriebsstrom der Z-Achse</translation>
    </message>
    <message>
        <source>%1 每转脉冲数</source>
        <translation>%1: Pulse pro Umdrehung</translation>
    </message>
    <message>
        <source>%1 导程</source>
        <translation>%1: Steigung</translation>
    </message>
    <message>
        <source>%1 减速比</source>
        <translation>%1: Untersetzung</translation>
    </message>
    <message>
        <source>%1 启动速度</source>
        <translation>%1: Startgeschwindigkeit</translation>
    </message>
    <message>
        <source>%1 默认速度</source>
        <translation>%1: Standardgeschwindigkeit</translation>
    </message>
    <message>
        <source>%1 最大速度</source>
        <translation>%1: Höchstgeschwindigkeit</translation>
    </message>
    <message>
        <source>%1 加速度</source>
        <translation>%1: Beschleunigung</translation>
    </message>
    <message>
        <source>%1 振镜默认速度</source>
        <translation>%1: Scanner-Standardgeschwindigkeit</translation>
    </message>
    <message>
        <source>%1 振镜最大速度</source>
        <translation>%1: Scanner-Höchstgeschwindigkeit</translation>
    </message>
    <message>
        <source>%1 振镜加速度</source>
        <translation>%1: Scanner-Beschleunigung</translation>
    </message>
    <message>
        <source>%1 运行电流</source>
        <translation>%1: Betriebsstrom</translation>
    </message>
    <message>
        <source>%1 待机电流</source>
        <translation>%1: Ruhestrom</translation>
    </message>
    <message>
        <source>%1 运行延时</source>
        <translation>%1: Laufverzögerung</translation>
    </message>
    <message>
        <source>场镜1 尺寸</source>
        <translation>Größe Linse 1</translation>
    </message>
    <message>
        <source>场镜2 尺寸</source>
        <translation>Größe Linse 2</translation>
    </message>
    <message>
        <source>场镜1 畸变校正 CF%1</source>
        <translation>Verzeichnungskorrektur Linse 1 CF%1</translation>
    </message>
    <message>
        <source>场镜2 畸变校正 CF%1</source>
        <translation>Verzeichnungskorrektur Linse 2 CF%1</translation>
    </message>
    <message>
        <source>场镜1 振镜比例 CF%1</source>
        <translation>Scannerskalierung Linse 1 CF%1</translation>
    </message>
    <message>
        <source>场镜2 振镜比例 CF%1</source>
        <translation>Scannerskalierung Linse 2 CF%1</translation>
    </message>
    <message>
        <source>场镜1 偏移 OF%1</source>
        <translation>Versatz Linse 1 OF%1</translation>
    </message>
    <message>
        <source>场镜2 偏移 OF%1</source>
        <translation>Versatz Linse 2 OF%1</translation>
    </message>
    <message>
        <source>场镜1 工作距离</source>
        <translation>Arbeitsabstand Linse 1</translation>
    </message>
    <message>
        <source>场镜2 工作距离</source>
        <translation>Arbeitsabstand Linse 2</translation>
    </message>
    <message>
        <source>功率锁存延时时间</source>
        <translation>Leistungs-Latch-Verzögerung</translation>
    </message>
    <message>
        <source>Mo延时时间</source>
        <translation>MO-Verzögerung</translation>
    </message>
    <message>
        <source>屏幕上的光源显示</source>
        <translation>Angezeigte Lichtquelle</translation>
    </message>
    <message>
        <source>指示光位置</source>
        <translation>Position des Pilotlasers</translation>
    </message>
    <message>
        <source>补光灯开关</source>
        <translation>Zusatzlicht-Schalter</translation>
    </message>
    <message>
        <source>当前场镜</source>
        <translation>Verwendete Linse</translation>
    </message>
    <message>
        <source>脉宽频率表的行数</source>
        <translation>Zeilen der Pulsbreiten-/Frequenztabelle</translation>
    </message>
    <message>
        <source>脉宽频率表第 %1 行</source>
        <translation>Pulsbreiten-/Frequenztabelle, Zeile %1</translation>
    </message>
    <message>
        <source>激光器1 功率映射 PM%1</source>
        <translation>Leistungstabelle Laser 1 PM%1</translation>
    </message>
    <message>
        <source>激光器2 功率映射 PM%1</source>
        <translation>Leistungstabelle Laser 2 PM%1</translation>
    </message>
    <message>
        <source>信号灯 SIL%1</source>
        <translation>Signalleuchte SIL%1</translation>
    </message>
</context>
<context>
    <name>ConnectDevicesWidget</name>
    <message>
        <source>未连接设备</source>
        <translation>Kein Gerät verbunden</translation>
    </message>
    <message>
        <source>设备连接方式：</source>
        <translation>Verbindung:</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>设备号：</source>
        <translation>Gerät:</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>连接设备</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>正在连接网络，请稍等...</source>
        <translation>Verbindung zum Netzwerk wird hergestellt, bitte warten...</translation>
    </message>
    <message>
        <source>设备已连接</source>
        <translation>Gerät verbunden</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>设备连接已断开，如需停止加工请按急停键</source>
        <translation>Das Gerät ist getrennt; drücken Sie den Not-Halt, um die Markierung zu stoppen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>升级固件</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Verbindung zum Netzwerk wird hergestellt, bitte warten...</translation>
    </message>
    <message>
        <source>确认将固件发送到设备？
文件：%1
大小：%2 字节
型号：%3</source>
        <translation>Diese Firmware an das Gerät senden?
Datei: %1
Größe: %2 Byte
Modell: %3</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Netzwerk neu verbunden, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>状态：就绪</source>
        <translation>Status: bereit</translation>
    </message>
    <message>
        <source>状态：空闲</source>
        <translation>Status: Leerlauf</translation>
    </message>
    <message>
        <source>状态：走边框</source>
        <translation>Status: Rahmen abfahren</translation>
    </message>
    <message>
        <source>状态：加工中</source>
        <translation>Status: Markierung läuft</translation>
    </message>
    <message>
        <source>状态：暂停</source>
        <translation>Status: pausiert</translation>
    </message>
    <message>
        <source>状态：报警</source>
        <translation>Status: Alarm</translation>
    </message>
    <message>
        <source>状态：报警（E%1）</source>
        <translation>Status: Alarm (E%1)</translation>
    </message>
    <message>
        <source>状态：加工完成</source>
        <translation>Status: Markierung beendet</translation>
    </message>
    <message>
        <source>固件文件为空</source>
        <translation>Die Firmware-Datei ist leer</translation>
    </message>
    <message>
        <source>未连接设备或设备型号未知，无法确认固件型号</source>
        <translation>Kein Gerät verbunden oder Modell unbekannt; die Firmware kann nicht geprüft werden</translation>
    </message>
    <message>
        <source>固件文件名与设备型号（%1）不符</source>
        <translation>Der Name der Firmware-Datei passt nicht zum Gerätemodell (%1)</translation>
    </message>
    <message>
        <source>USB连接成功</source>
        <translation>USB verbunden</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Laserdaten werden gesendet</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Senden der Daten fehlgeschlagen</translation>
    </message>
    <message>
        <source>打标数据生成失败：%1</source>
        <translation>Markierdaten konnten nicht erzeugt werden: %1</translation>
    </message>
    <message>
        <source>预览数据生成失败：%1</source>
        <translation>Vorschaudaten konnten nicht erzeugt werden: %1</translation>
    </message>
    <message>
        <source>USB连接失败</source>
        <translation>USB-Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>已连接，但未设置本站的登录密钥（LoginKey），未向控制器登录</source>
        <translation>Verbunden, aber der Anmeldeschlüssel des Standorts (LoginKey) ist nicht gesetzt: keine Anmeldung an der Steuerung</translation>
    </message>
    <message>
        <source>固件已发送，设备正在升级，请勿断电</source>
        <translation>Firmware gesendet. Das Gerät aktualisiert sich; bitte nicht ausschalten.</translation>
    </message>
    <message>
        <source>固件发送失败，请检查连接后重试</source>
        <translation>Senden der Firmware fehlgeschlagen. Verbindung prüfen und erneut versuchen.</translation>
    </message>
    <message>
        <source>所选文件是文本文件，不是固件映像</source>
        <translation>Die gewählte Datei ist eine Textdatei, kein Firmware-Abbild.</translation>
    </message>
    <message>
        <source>打标数据生成已取消</source>
        <translation>Erzeugen der Markierdaten abgebrochen</translation>
    </message>
    <message>
        <source>预览数据生成已取消</source>
        <translation>Erzeugen der Vorschaudaten abgebrochen</translation>
    </message>
    <message>
        <source>设备已重新连接，固件未发送，请重新升级固件</source>
        <translation>Das Gerät ist wieder verbunden; die Firmware wurde nicht gesendet. Bitte das Firmware-Update erneut starten</translation>
    </message>
    <message>
        <source>无法重新连接设备，固件未发送</source>
        <translation>Die Verbindung zum Gerät konnte nicht wiederhergestellt werden; die Firmware wurde nicht gesendet</translation>
    </message>
    <message>
        <source>未连接控制器，固件未发送，请先连接设备</source>
        <translation>Kein Controller verbunden; die Firmware wurde nicht gesendet. Bitte zuerst ein Gerät verbinden</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>没有控制器应答</source>
        <translation>kein Controller hat geantwortet</translation>
    </message>
    <message>
        <source>未找到控制器的USB串口</source>
        <translation>USB-Ports des Controllers nicht gefunden</translation>
    </message>
    <message>
        <source>无法打开（%1）</source>
        <translation>kann nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>Verbindung getrennt</translation>
    </message>
    <message>
        <source>USB线已拔出或控制器已断电</source>
        <translation>USB-Kabel abgezogen oder Controller ausgeschaltet</translation>
    </message>
    <message>
        <source>当前任务可能未完成，请检查工件。</source>
        <translation>Der aktuelle Auftrag ist möglicherweise nicht abgeschlossen; bitte das Werkstück prüfen.</translation>
    </message>
    <message>
        <source>只收到%1项参数</source>
        <translation>nur %1 Parameter empfangen</translation>
    </message>
    <message>
        <source>控制器答复“%1”</source>
        <translation>der Controller antwortete „%1“</translation>
    </message>
    <message>
        <source>控制器型号“%1”未知，不知道该用哪种数据格式</source>
        <translation>das Controllermodell „%1“ ist unbekannt, daher ist das Datenformat unbekannt</translation>
    </message>
    <message>
        <source>%1未打开</source>
        <translation>%1 ist nicht geöffnet</translation>
    </message>
    <message>
        <source>上一份数据仍在发送</source>
        <translation>die vorherigen Daten werden noch gesendet</translation>
    </message>
    <message>
        <source>数据为空</source>
        <translation>die Daten sind leer</translation>
    </message>
    <message>
        <source>打标数据</source>
        <translation>Markierdaten</translation>
    </message>
    <message>
        <source>预览数据</source>
        <translation>Vorschaudaten</translation>
    </message>
    <message>
        <source>%1未发送：%2</source>
        <translation>%1 nicht gesendet: %2</translation>
    </message>
    <message>
        <source>%1未发送：%2。
控制器没有收到这份数据，请检查后重新开始。</source>
        <translation>%1 nicht gesendet: %2.
Der Controller hat diese Daten nicht erhalten; bitte prüfen und erneut starten.</translation>
    </message>
    <message>
        <source>重连4次均未成功</source>
        <translation>vier Verbindungsversuche sind fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1无法重新连接（%2）</source>
        <translation>%1 konnte nicht neu verbunden werden (%2)</translation>
    </message>
    <message>
        <source>状态：未知（未连接）</source>
        <translation>Status: unbekannt (nicht verbunden)</translation>
    </message>
    <message>
        <source>%1秒内未收完（已收到%2项）</source>
        <translation>nicht innerhalb von %1 s vollständig (%2 empfangen)</translation>
    </message>
    <message>
        <source>控制器%1秒内未应答</source>
        <translation>der Controller hat nicht innerhalb von %1 s geantwortet</translation>
    </message>
    <message>
        <source>控制器%1秒内未确认数据（已重发3次）</source>
        <translation>der Controller hat die Daten nicht innerhalb von %1 s bestätigt (3-mal erneut gesendet)</translation>
    </message>
    <message>
        <source>控制器长时间无应答</source>
        <translation>der Controller antwortet seit langer Zeit nicht</translation>
    </message>
    <message>
        <source>数据连接在发送中断开</source>
        <translation>die Datenverbindung wurde während der Übertragung getrennt</translation>
    </message>
    <message>
        <source>控制器拒绝了数据（%1）</source>
        <translation>der Controller hat die Daten abgelehnt (%1)</translation>
    </message>
    <message>
        <source>%1发送失败：%2</source>
        <translation>Senden fehlgeschlagen (%1): %2</translation>
    </message>
    <message>
        <source>%1发送失败：%2。
数据未完整送达控制器，任务不会开始。请检查后重新开始，将重新发送完整数据。</source>
        <translation>Senden fehlgeschlagen (%1): %2.
Die Daten sind nicht vollständig beim Controller angekommen; der Auftrag startet nicht. Bitte prüfen und erneut starten; die gesamten Daten werden erneut gesendet.</translation>
    </message>
    <message>
        <source>%1已断开（%2）</source>
        <translation>%1 getrennt (%2)</translation>
    </message>
    <message>
        <source>未找到</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>USB指令串口（%1）</source>
        <translation>USB-Befehlsport (%1)</translation>
    </message>
    <message>
        <source>指令端口（TCP %1）</source>
        <translation>Befehlsport (TCP %1)</translation>
    </message>
    <message>
        <source>USB数据串口（%1）</source>
        <translation>USB-Datenport (%1)</translation>
    </message>
    <message>
        <source>数据端口（TCP %1）</source>
        <translation>Datenport (TCP %1)</translation>
    </message>
    <message>
        <source>局域网查找（UDP %1）</source>
        <translation>Suche im lokalen Netz (UDP %1)</translation>
    </message>
    <message>
        <source>控制器参数</source>
        <translation>Controller-Parameter</translation>
    </message>
    <message>
        <source>正在连接USB，请稍等...</source>
        <translation>Verbindung über USB wird hergestellt, bitte warten...</translation>
    </message>
    <message>
        <source>正在读取控制器参数，请稍等...</source>
        <translation>Controller-Parameter werden gelesen, bitte warten...</translation>
    </message>
    <message>
        <source>%1已断开（%2），下次发送时自动重连</source>
        <translation>%1 getrennt (%2); wird beim nächsten Senden neu verbunden</translation>
    </message>
    <message>
        <source>%1：%2，请检查网络后点击“查找”</source>
        <translation>%1: %2; Netzwerk prüfen, dann auf „Suchen“ klicken</translation>
    </message>
    <message>
        <source>控制器参数未读完整：%1，请重新连接</source>
        <translation>Controller-Parameter nicht vollständig gelesen: %1; bitte erneut verbinden</translation>
    </message>
    <message>
        <source>%1连接失败：%2，请检查后重新连接</source>
        <translation>Verbindung über %1 fehlgeschlagen: %2; bitte prüfen und erneut verbinden</translation>
    </message>
    <message>
        <source>%1已断开：%2，请检查后重新连接</source>
        <translation>%1 getrennt: %2; bitte prüfen und erneut verbinden</translation>
    </message>
    <message>
        <source>请确认控制器已开机并与电脑在同一网络，然后点击“查找”。</source>
        <translation>Prüfen Sie, ob der Controller eingeschaltet und im selben Netzwerk wie dieser Computer ist, und klicken Sie dann auf „Suchen“.</translation>
    </message>
    <message>
        <source>请检查USB线和控制器电源，然后点击“连接”。</source>
        <translation>Prüfen Sie das USB-Kabel und die Stromversorgung des Controllers und klicken Sie dann auf „Verbinden“.</translation>
    </message>
    <message>
        <source>请确认控制器已开机、网线已接好，然后点击“连接”。</source>
        <translation>Prüfen Sie, ob der Controller eingeschaltet und das Netzwerkkabel eingesteckt ist, und klicken Sie dann auf „Verbinden“.</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>Bitte zuerst das Gerät verbinden</translation>
    </message>
    <message>
        <source>请等连接完成后再试。</source>
        <translation>Versuchen Sie es erneut, sobald die Verbindung hergestellt ist.</translation>
    </message>
    <message>
        <source>与控制器的连接已断开，停止指令未能发送。
如需立即停止加工，请按设备上的急停键。</source>
        <translation>Die Verbindung zum Controller ist unterbrochen; der Stoppbefehl konnte nicht gesendet werden.
Um die Markierung sofort zu stoppen, drücken Sie den Not-Halt an der Maschine.</translation>
    </message>
    <message>
        <source>连接被拒绝</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>控制器关闭了连接</source>
        <translation>der Controller hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>找不到该地址</source>
        <translation>Adresse nicht gefunden</translation>
    </message>
    <message>
        <source>连接超时</source>
        <translation>Zeitüberschreitung der Verbindung</translation>
    </message>
    <message>
        <source>网络不通</source>
        <translation>Netzwerk nicht erreichbar</translation>
    </message>
</context>
<context>
    <name>CustomComboBox</name>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
</context>
<context>
    <name>CustomListWidget</name>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>向上移动</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>移动到第一个</source>
        <translation>Ganz nach oben</translation>
    </message>
    <message>
        <source>向下移动</source>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <source>移动到最后一个</source>
        <translation>Ganz nach unten</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>设置对象名称</source>
        <translation>Objektnamen festlegen</translation>
    </message>
    <message>
        <source>对象名称</source>
        <translation>Objektname</translation>
    </message>
</context>
<context>
    <name>CuttingLayerWidget</name>
    <message>
        <source>填充</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Laserquelle</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Geschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>通过计数</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>Max. Leistung (%)</translation>
    </message>
    <message>
        <source>Q脉冲宽度(ns)</source>
        <translation>Q-Pulsbreite (ns)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenz (kHz)</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Blaulicht</translation>
    </message>
    <message>
        <source>红外调Q</source>
        <translation>IR gütegeschaltet</translation>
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
        <translation>Externe Quelle</translation>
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
        <translation>Schicht</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>速度/功率</source>
        <translation>Geschwindigkeit/Leistung</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>CuttingSettingsWidget</name>
    <message>
        <source>切割设置编辑器</source>
        <translation>Schnitteinstellungen bearbeiten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Laserquelle</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenz (kHz)</translation>
    </message>
    <message>
        <source>速度(毫米/秒)</source>
        <translation>Geschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>Max. Leistung (%)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Pulsbreite (ns)</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>通过次数</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>切口偏移（毫米）</source>
        <translation>Schnittspaltversatz (mm)</translation>
    </message>
    <message>
        <source>（关）</source>
        <translation>(aus)</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Füllung aktivieren</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Umriss</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Einzug</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Füllart</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Linienfüllung</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Einseitige Füllung</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Bidirektionale Füllung</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Zickzack-Füllung</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Optimierte bidirektionale Füllung</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Optimierte Zickzack-Füllung</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Blaulicht</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Faser</translation>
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
        <translation>Externe Quelle</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>(关)</source>
        <translation>(aus)</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Nach außen</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Nach innen</translation>
    </message>
    <message>
        <source>%1：“%2”不是数值（允许范围 %3）</source>
        <translation>%1: „%2“ ist keine Zahl (zulässiger Bereich %3)</translation>
    </message>
    <message>
        <source>%1：功率以 1% 为单位，%2 不是整数（允许范围 %3）</source>
        <translation>%1: Die Leistung wird in Schritten von 1 % eingestellt; %2 ist keine ganze Zahl (zulässiger Bereich %3)</translation>
    </message>
</context>
<context>
    <name>DateMappingTableWidget</name>
    <message>
        <source>周一</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>周二</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>周三</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>周日</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>自定义对应映射表</source>
        <translation>Eigene Zuordnungstabelle</translation>
    </message>
    <message>
        <source>修改对应值</source>
        <translation>Zugeordneten Wert ändern</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>年-自定义</source>
        <translation>Jahr - benutzerdefiniert</translation>
    </message>
    <message>
        <source>月-自定义</source>
        <translation>Monat - benutzerdefiniert</translation>
    </message>
    <message>
        <source>日-自定义</source>
        <translation>Tag - benutzerdefiniert</translation>
    </message>
    <message>
        <source>星期(x)-自定义</source>
        <translation>Wochentag (x) - benutzerdefiniert</translation>
    </message>
    <message>
        <source>小时-自定义</source>
        <translation>Stunde - benutzerdefiniert</translation>
    </message>
    <message>
        <source>分钟-自定义</source>
        <translation>Minute - benutzerdefiniert</translation>
    </message>
    <message>
        <source>秒-自定义</source>
        <translation>Sekunde - benutzerdefiniert</translation>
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
        <source>保存失败</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>DeviceInformationWidget</name>
    <message>
        <source>设备配置</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Z轴</source>
        <translation>Z-Achse</translation>
    </message>
    <message>
        <source>滚轴</source>
        <translation>Walze</translation>
    </message>
    <message>
        <source>夹爪</source>
        <translation>Spannfutter</translation>
    </message>
    <message>
        <source>扩幅</source>
        <translation>Felderweiterung</translation>
    </message>
    <message>
        <source>视觉</source>
        <translation>Bildverarbeitung</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>DeviceParamFields</name>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>%1：“%2”不在允许范围 %3 内，未发送</source>
        <translation>%1: „%2“ liegt außerhalb des zulässigen Bereichs %3; nicht gesendet.</translation>
    </message>
    <message>
        <source>%1：未填写数值（允许范围 %2），未发送</source>
        <translation>%1: kein Wert eingegeben (zulässiger Bereich %2), nicht gesendet</translation>
    </message>
    <message>
        <source>%1：“%2”不是数字（允许范围 %3），未发送</source>
        <translation>%1: „%2“ ist keine Zahl (zulässiger Bereich %3), nicht gesendet</translation>
    </message>
    <message>
        <source>%1，未发送</source>
        <translation>%1; nicht gesendet</translation>
    </message>
</context>
<context>
    <name>DisclaimerDialog</name>
    <message>
        <source>免责声明</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>&lt;p&gt;1&lt;/p&gt;</source>
        <translation>&lt;p&gt;1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>Zustimmen</translation>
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
        <translation>Bild</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>2D-Code</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>抓取</source>
        <translation>Erfassen</translation>
    </message>
    <message>
        <source>绘画</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>浮雕</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>素材</source>
        <translation>Ressourcen</translation>
    </message>
    <message>
        <source>延时器</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>打彩</source>
        <translation>Farbmarkierung</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polylinie</translation>
    </message>
    <message>
        <source>贝塞尔曲线</source>
        <translation>Bézierkurve</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Abgerundetes Rechteck</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>五边形</source>
        <translation>Fünfeck</translation>
    </message>
    <message>
        <source>六边形</source>
        <translation>Sechseck</translation>
    </message>
    <message>
        <source>灰度图</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>3D图</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>打开图片</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>*.jpg *.png *.bmp</source>
        <translation>*.jpg *.png *.bmp</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>无法添加条形码或二维码：以下字体文件夹中没有字体文件。
%1
请放入字体文件后重新启动软件。</source>
        <translation>Barcode oder 2D-Code kann nicht hinzugefügt werden: Diese Schriftordner enthalten keine Schriftdatei.
%1
Legen Sie Schriftdateien hinein und starten Sie die Software neu.</translation>
    </message>
    <message>
        <source>3DMark</source>
        <translation>3D-Gravur</translation>
    </message>
    <message>
        <source>文件中没有可添加的对象</source>
        <translation>Die Datei enthält kein Objekt, das hinzugefügt werden kann</translation>
    </message>
    <message>
        <source>未能添加文件 %1：%2</source>
        <translation>Die Datei %1 konnte nicht hinzugefügt werden: %2</translation>
    </message>
    <message>
        <source>%1 个轮廓超出坐标范围</source>
        <translation>%1 Kontur(en) außerhalb des Koordinatenbereichs</translation>
    </message>
    <message>
        <source>%1 个轮廓含有无效数值</source>
        <translation>%1 Kontur(en) mit ungültigen Zahlenwerten</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>已添加文件 %1，其中 %2 个轮廓被略去：%3</source>
        <translation>Datei %1 hinzugefügt; %2 ihrer Konturen wurden ausgelassen: %3</translation>
    </message>
    <message>
        <source>无法读取该文件</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 等 %2 个文件</source>
        <translation>%1 und weitere, insgesamt %2 Dateien</translation>
    </message>
    <message>
        <source>不支持的文件类型</source>
        <translation>dieser Dateityp wird nicht unterstützt</translation>
    </message>
    <message>
        <source>（未读取：%1）</source>
        <translation> (nicht gelesen: %1)</translation>
    </message>
    <message>
        <source>已添加文件 %1，以下内容未读取：%2</source>
        <translation>Datei %1 hinzugefügt; nicht gelesen: %2</translation>
    </message>
    <message>
        <source>；以下内容未读取：%1</source>
        <translation>; nicht gelesen: %1</translation>
    </message>
    <message>
        <source>%1 个文字</source>
        <translation>%1 Text(e)</translation>
    </message>
    <message>
        <source>%1 个图像</source>
        <translation>%1 Bild(er)</translation>
    </message>
    <message>
        <source>%1 个点</source>
        <translation>%1 Punkt(e)</translation>
    </message>
    <message>
        <source>%1 个填充图案</source>
        <translation>%1 Schraffur(en)</translation>
    </message>
    <message>
        <source>%1 条射线</source>
        <translation>%1 Strahl(en)</translation>
    </message>
    <message>
        <source>%1 条构造线</source>
        <translation>%1 Konstruktionslinie(n)</translation>
    </message>
    <message>
        <source>%1 个宽线</source>
        <translation>%1 Band(e)</translation>
    </message>
    <message>
        <source>%1 个三维面</source>
        <translation>%1 3D-Fläche(n)</translation>
    </message>
    <message>
        <source>%1 个尺寸标注</source>
        <translation>%1 Bemaßung(en)</translation>
    </message>
    <message>
        <source>%1 条引线</source>
        <translation>%1 Führungslinie(n)</translation>
    </message>
    <message>
        <source>%1 个无法绘制的引用</source>
        <translation>%1 nicht darstellbare Referenz(en)</translation>
    </message>
</context>
<context>
    <name>ExportMaterialTestingWidget</name>
    <message>
        <source>导出材料测试预设</source>
        <translation>Materialtest-Voreinstellungen exportieren</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>导入材料测试预设</source>
        <translation>Materialtest-Voreinstellungen importieren</translation>
    </message>
    <message>
        <source>导出预设文件</source>
        <translation>Voreinstellungsdatei exportieren</translation>
    </message>
    <message>
        <source>PELK 文件 (*.pelk)</source>
        <translation>PELK-Dateien (*.pelk)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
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
    <name>FillWidget</name>
    <message>
        <source>填充</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Füllung aktivieren</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Umriss</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Linienfüllung</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Einzug</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Füllart</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Einseitige Füllung</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Bidirektionale Füllung</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Zickzack-Füllung</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Optimierte bidirektionale Füllung</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Optimierte Zickzack-Füllung</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>填充线间距不能为 0 或负数！</source>
        <translation>Der Linienabstand der Füllung darf nicht 0 oder negativ sein!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>正在生成填充…</source>
        <translation>Füllung wird erzeugt…</translation>
    </message>
</context>
<context>
    <name>GeneralSettingWidget</name>
    <message>
        <source>对象名称：</source>
        <translation>Objektname:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GeneralTitleWidget</name>
    <message>
        <source>最小化</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximieren</translation>
    </message>
</context>
<context>
    <name>GrabPlateWidget</name>
    <message>
        <source>夹爪</source>
        <translation>Spannfutter</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Laufrichtung</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>电机摆向</source>
        <translation>Motorrichtung</translation>
    </message>
    <message>
        <source>横着放</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>竖着放</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>直径</source>
        <translation>Durchmesser</translation>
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
        <translation>Gerät</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>硬件版本</source>
        <translation>Hardware-Version</translation>
    </message>
    <message>
        <source>内核版本</source>
        <translation>Kernel-Version</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Software-Version</translation>
    </message>
    <message>
        <source>固件版本</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>双击显示SN条形码</source>
        <translation>Doppelklick zeigt den Seriennummern-Barcode</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWindow</name>
    <message>
        <source>图像预览</source>
        <translation>Bildvorschau</translation>
    </message>
    <message>
        <source>打开相机</source>
        <translation>Kamera öffnen</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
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
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>选择素材文件</source>
        <translation>Ressourcendatei wählen</translation>
    </message>
    <message>
        <source>支持文件(*.jpg *.jpeg *.png *.bmp *.gif *.dxf *.cad *.svg *.plt *.ai *.nc)</source>
        <translation>Unterstützte Dateien (*.jpg *.jpeg *.png *.bmp *.gif *.dxf *.cad *.svg *.plt *.ai *.nc)</translation>
    </message>
    <message>
        <source>选择图片库文件夹</source>
        <translation>Bildbibliotheksordner wählen</translation>
    </message>
    <message>
        <source>从列表移除</source>
        <translation>Aus Liste entfernen</translation>
    </message>
</context>
<context>
    <name>ImportProgress</name>
    <message>
        <source>正在读取 %1 …</source>
        <translation>%1 wird gelesen…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importieren</translation>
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
        <translation>Schrittweite (mm)</translation>
    </message>
    <message>
        <source>列数</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>行数</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>中心列距(mm)</source>
        <translation>Spaltenabstand (mm)</translation>
    </message>
    <message>
        <source>中心行距(mm)</source>
        <translation>Zeilenabstand (mm)</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>偏移X(mm)</source>
        <translation>Versatz X (mm)</translation>
    </message>
    <message>
        <source>偏移Y(mm)</source>
        <translation>Versatz Y (mm)</translation>
    </message>
    <message>
        <source>红光指引</source>
        <translation>Rotlicht</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>阵列的副本过多：%1 列 × %2 行共 %3 个，最多 %4 个。</source>
        <translation>Zu viele Kopien im Array: %1 Spalten × %2 Zeilen ergeben %3; höchstens %4 sind möglich.</translation>
    </message>
    <message>
        <source>%1：阵列只有一个单元格，没有可偏移的单元格；请先把列数或行数设为 2 以上</source>
        <translation>%1: Das Array hat nur eine Zelle, es gibt keine Zelle zum Versetzen; setzen Sie zuerst Spalten oder Zeilen auf 2 oder mehr</translation>
    </message>
    <message>
        <source>%1：没有选中要偏移的单元格；请先在左侧预览中点选单元格</source>
        <translation>%1: Keine Zelle zum Versetzen ausgewählt; klicken Sie zuerst die Zellen in der Vorschau links an</translation>
    </message>
</context>
<context>
    <name>JobChecks</name>
    <message>
        <source>开始失败</source>
        <translation>Start fehlgeschlagen</translation>
    </message>
    <message>
        <source>走边框失败</source>
        <translation>Rahmen abfahren fehlgeschlagen</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>Verbinden Sie zuerst das Gerät</translation>
    </message>
    <message>
        <source>%1的“%2”页</source>
        <translation>%1, Registerkarte „%2“</translation>
    </message>
    <message>
        <source>“%1”页</source>
        <translation>Registerkarte „%1“</translation>
    </message>
    <message>
        <source>预览的边框用指引光画出</source>
        <translation>der Vorschaurahmen wird mit dem Pilotlicht gezeichnet</translation>
    </message>
    <message>
        <source>打标数据使用这组比例</source>
        <translation>die Markierdaten verwenden diesen Maßstab</translation>
    </message>
    <message>
        <source>%1的比例（%2）：%3</source>
        <translation>%1 – Maßstab (%2): %3</translation>
    </message>
    <message>
        <source>控制器没有报告这个任务要用的振镜比例，所有点都会落在场的中心：</source>
        <translation>Die Steuerung meldet keinen Galvo-Maßstab, den dieser Auftrag verwendet; alle Punkte lägen in der Feldmitte:</translation>
    </message>
    <message>
        <source>请在“设置 &gt; 矫正”中设置后再试。</source>
        <translation>Stellen Sie ihn unter „Einstellungen &gt; Korrektur“ ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>控制器也没有报告激光器类型（$LATY），请在“设置 &gt; 激光器”中设置。</source>
        <translation>Die Steuerung meldet auch keinen Lasertyp ($LATY); stellen Sie ihn unter „Einstellungen &gt; Laser“ ein.</translation>
    </message>
    <message>
        <source>未发送任何数据。</source>
        <translation>Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>第%1个对象</source>
        <translation>Objekt %1</translation>
    </message>
    <message>
        <source>模型</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>以下对象的坐标超出了打标数据能表示的范围，未发送任何数据：</source>
        <translation>Diese Objekte haben Koordinaten jenseits dessen, was die Markierdaten fassen; es wurde nichts gesendet:</translation>
    </message>
    <message>
        <source>超出打标范围</source>
        <translation>Außerhalb des Markierfelds</translation>
    </message>
    <message>
        <source>%1个对象超出了振镜的打标范围，最远超出 %2 mm，超出的部分不会标在画布上的位置。
是否继续？</source>
        <translation>%1 Objekt(e) reichen bis zu %2 mm über das Markierfeld des Galvos hinaus; die Teile außerhalb werden nicht dort markiert, wo die Zeichenfläche sie zeigt.
Fortfahren?</translation>
    </message>
    <message>
        <source>以下条码无法生成，未发送任何数据：</source>
        <translation>Diese Barcodes können nicht erzeugt werden; es wurde nichts gesendet:</translation>
    </message>
    <message>
        <source>%1“%2”：字体 %3 中没有 %4</source>
        <translation>%1 „%2“: Schrift %3 enthält nicht %4</translation>
    </message>
    <message>
        <source>以下对象含有所选字体中没有的字符，这些字符将无法标刻，未发送任何数据：</source>
        <translation>Diese Objekte enthalten Zeichen, die ihre Schrift nicht hat und die nicht markiert werden können; es wurde nichts gesendet:</translation>
    </message>
    <message>
        <source>请为这些对象选择包含这些字符的字体后再试。</source>
        <translation>Wählen Sie für diese Objekte eine Schrift mit diesen Zeichen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>这个任务中没有要标刻的内容，未发送任何数据。</source>
        <translation>Dieser Auftrag enthält nichts zu markieren; es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>所有对象的“是否加工”都设为“否”。</source>
        <translation>Bei allen Objekten steht „Verarbeiten“ auf „Nein“.</translation>
    </message>
    <message>
        <source>……共%1个对象</source>
        <translation>… insgesamt %1 Objekte</translation>
    </message>
    <message>
        <source>以下对象没有要标刻的填充线或轮廓：</source>
        <translation>Diese Objekte haben keine Füllungslinien und keinen Umriss zum Markieren:</translation>
    </message>
    <message>
        <source>请为它们打开填充（间距大于 0）或轮廓后再试。</source>
        <translation>Schalten Sie ihre Füllung (mit einem Abstand über 0) oder ihren Umriss ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>以下对象的填充未能生成，未发送任何数据：</source>
        <translation>Die Füllung der folgenden Objekte konnte nicht erzeugt werden; es wurden keine Daten gesendet:</translation>
    </message>
    <message>
        <source>请加大填充间距或缩小对象后再试。</source>
        <translation>Vergrößern Sie den Füllabstand oder verkleinern Sie die Objekte und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>以下对象的源文件在工程中找不到，这些对象没有可标刻的内容，未发送任何数据：</source>
        <translation>Die Quelldateien der folgenden Objekte fehlen im Projekt, daher haben diese Objekte nichts zu markieren. Es wurde nichts gesendet:</translation>
    </message>
    <message>
        <source>请重新导入这些文件，或删除这些对象后再试。</source>
        <translation>Importieren Sie diese Dateien erneut oder löschen Sie diese Objekte und versuchen Sie es dann noch einmal.</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenz (kHz)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>控制器没有报告激光器类型（$LATY），不知道测试图形会用哪个激光器标出。</source>
        <translation>Die Steuerung hat den Lasertyp ($LATY) nicht gemeldet; es ist nicht bekannt, mit welchem Laser das Testmuster markiert würde.</translation>
    </message>
    <message>
        <source>请在“设置 &gt; 激光器”中设置后再试。</source>
        <translation>Legen Sie ihn unter „Einstellungen &gt; Laser“ fest und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>以下对象的图片或图纸没有被完整读取，这些对象没有可标刻的内容，未发送任何数据：</source>
        <translation>Das Bild oder die Zeichnung der folgenden Objekte wurde nie vollständig gelesen; diese Objekte haben nichts zu markieren. Es wurde nichts gesendet:</translation>
    </message>
    <message>
        <source>以下对象的参数超出允许范围，未发送任何数据：</source>
        <translation>Die Parameter dieser Objekte liegen außerhalb des zulässigen Bereichs; es wurde nichts gesendet:</translation>
    </message>
    <message>
        <source>请在标刻面板中改正后再试。</source>
        <translation>Korrigieren Sie sie im Markierbereich und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>以下颜色的参数超出允许范围，未发送任何数据：</source>
        <translation>Diese Farben haben Parameter außerhalb des zulässigen Bereichs; es wurde nichts gesendet:</translation>
    </message>
    <message>
        <source>请在彩图打标的“高级”中改正这些颜色后再试。</source>
        <translation>Korrigieren Sie diese Farben unter „Erweitert“ beim Farbbild-Markieren und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>填充%1：</source>
        <translation>Füllung %1: </translation>
    </message>
    <message>
        <source>填充：</source>
        <translation>Füllung: </translation>
    </message>
    <message>
        <source>%1（图层“%2”）</source>
        <translation>%1 (Ebene „%2“)</translation>
    </message>
</context>
<context>
    <name>LaserParamRanges</name>
    <message>
        <source>%1 应在 %2 ~ %3 之间（脉宽 %4 的上限）</source>
        <translation>%1 muss zwischen %2 und %3 liegen (Grenze der Pulsbreite %4)</translation>
    </message>
    <message>
        <source>%1 应在 %2 ~ %3 之间</source>
        <translation>%1 muss zwischen %2 und %3 liegen</translation>
    </message>
    <message>
        <source>%1 应大于 %2 且不超过 %3</source>
        <translation>%1 muss größer als %2 und höchstens %3 sein</translation>
    </message>
</context>
<context>
    <name>LaserProgressDialog</name>
    <message>
        <source>正在处理中...</source>
        <translation>Wird bearbeitet...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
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
        <translation>Laserquelle 0</translation>
    </message>
    <message>
        <source>激光光源1</source>
        <translation>Laserquelle 1</translation>
    </message>
    <message>
        <source>指引光</source>
        <translation>Pilotlicht</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Laserquelle</translation>
    </message>
    <message>
        <source>指引速度(mm/s)</source>
        <translation>Pilotgeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>喷码速度(mm/s)</source>
        <translation>Codiergeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>跳转速度(mm/s)</source>
        <translation>Sprunggeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Leistung (%)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenz (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Pulsbreite (ns)</translation>
    </message>
    <message>
        <source>跳转延时(μs)</source>
        <translation>Sprungverzögerung (μs)</translation>
    </message>
    <message>
        <source>打点延时(μs)</source>
        <translation>Punktverzögerung (μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>Eckverzögerung (μs)</translation>
    </message>
    <message>
        <source>开光延时(μs)</source>
        <translation>Laser-Ein-Verzögerung (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Laser-Aus-Verzögerung (μs)</translation>
    </message>
    <message>
        <source>激光参数默认</source>
        <translation>Standard-Laserparameter</translation>
    </message>
    <message>
        <source>功率映射</source>
        <translation>Leistungszuordnung</translation>
    </message>
    <message>
        <source>UV参数</source>
        <translation>UV-Parameter</translation>
    </message>
    <message>
        <source>PWM反相</source>
        <translation>PWM invertieren</translation>
    </message>
    <message>
        <source>GATE反相</source>
        <translation>GATE invertieren</translation>
    </message>
    <message>
        <source>MOPA参数</source>
        <translation>MOPA-Parameter</translation>
    </message>
    <message>
        <source>功率锁存延时时间(μs)</source>
        <translation>Leistungs-Latch-Verzögerung (μs)</translation>
    </message>
    <message>
        <source>Mo延时时间(ms)</source>
        <translation>MO-Verzögerung (ms)</translation>
    </message>
    <message>
        <source>脉宽频率参数表</source>
        <translation>Tabelle Pulsbreite und Frequenz</translation>
    </message>
    <message>
        <source>激光器状态输入</source>
        <translation>Laser-Statuseingänge</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>S1反相</source>
        <translation>S1 invertieren</translation>
    </message>
    <message>
        <source>S2反相</source>
        <translation>S2 invertieren</translation>
    </message>
    <message>
        <source>外部光源</source>
        <translation>Externe Quelle</translation>
    </message>
    <message>
        <source>预电离</source>
        <translation>Vorionisierung</translation>
    </message>
    <message>
        <source>预电离频率</source>
        <translation>Vorionisierungsfrequenz</translation>
    </message>
    <message>
        <source>预电离功率</source>
        <translation>Vorionisierungsleistung</translation>
    </message>
    <message>
        <source>红光控制输出</source>
        <translation>Rotlicht-Ausgang</translation>
    </message>
    <message>
        <source>指引红光(RL1)常出光</source>
        <translation>Pilot-Rotlicht (RL1) dauerhaft an</translation>
    </message>
    <message>
        <source>对焦红光(RL2)常出光</source>
        <translation>Fokus-Rotlicht (RL2) dauerhaft an</translation>
    </message>
    <message>
        <source>Fiber</source>
        <translation>Faser</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
</context>
<context>
    <name>LayerFileParams</name>
    <message>
        <source>图层文件“%1”的填充间距“%2”不是大于 0 的数值（允许范围 %3）</source>
        <translation>Der Füllabstand „%2“ in der Ebenendatei „%1“ ist keine Zahl größer als 0 (zulässiger Bereich %3)</translation>
    </message>
</context>
<context>
    <name>LiftPulses</name>
    <message>
        <source>步进深度 %1 mm 无法由Z轴走出：每个脉冲 %2 mm，最接近的深度为 %3 mm 和 %4 mm，请输入其中之一。</source>
        <translation>Eine Schritttiefe von %1 mm kann die Z-Achse nicht fahren: ein Impuls ist %2 mm, die nächsten Tiefen sind %3 mm und %4 mm; geben Sie eine davon ein.</translation>
    </message>
</context>
<context>
    <name>ListItemDelegate</name>
    <message>
        <source>蓝光</source>
        <translation>Blaulicht</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Rotlicht</translation>
    </message>
    <message>
        <source>红光/蓝光</source>
        <translation>Rot-/Blaulicht</translation>
    </message>
</context>
<context>
    <name>MarerialCutPreviewWindow</name>
    <message>
        <source>预览</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Speed: %1 毫米/秒</source>
        <translation>Geschwindigkeit: %1 mm/s</translation>
    </message>
    <message>
        <source>Frequency: %1 kHz</source>
        <translation>Frequenz: %1 kHz</translation>
    </message>
    <message>
        <source>Pulse: %1 ns</source>
        <translation>Puls: %1 ns</translation>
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
        <translation>Gelb</translation>
    </message>
    <message>
        <source>青蓝色</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>浅黄绿色</source>
        <translation>Hellgelbgrün</translation>
    </message>
    <message>
        <source>渐变粉</source>
        <translation>Rosa-Verlauf</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>粉褐色</source>
        <translation>Rosabraun</translation>
    </message>
    <message>
        <source>橙白色</source>
        <translation>Orange-Weiß</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>颜色色号：</source>
        <translation>Farbnummer:</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>修改颜色色号</source>
        <translation>Farbnummer ändern</translation>
    </message>
    <message>
        <source>修改色号名称</source>
        <translation>Farbe umbenennen</translation>
    </message>
    <message>
        <source>修改标刻参数</source>
        <translation>Markierparameter ändern</translation>
    </message>
    <message>
        <source>修改填充参数</source>
        <translation>Füllparameter ändern</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>导入配置文件</source>
        <translation>Einstellungsdatei importieren</translation>
    </message>
    <message>
        <source>导出配置文件</source>
        <translation>Einstellungsdatei exportieren</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请先选择一个颜色项</source>
        <translation>Wählen Sie zuerst eine Farbe</translation>
    </message>
    <message>
        <source>选中的项无效</source>
        <translation>Der gewählte Eintrag ist ungültig</translation>
    </message>
    <message>
        <source>新颜色%1</source>
        <translation>Neue Farbe %1</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>设置颜色名称</source>
        <translation>Farbnamen festlegen</translation>
    </message>
    <message>
        <source>颜色名称</source>
        <translation>Farbname</translation>
    </message>
    <message>
        <source>请先选择要删除的颜色项</source>
        <translation>Wählen Sie zuerst die zu löschenden Farben</translation>
    </message>
    <message>
        <source>确定要删除选中的 %1 个颜色吗？此操作不可撤销。</source>
        <translation>Die %1 gewählten Farben löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>确定要删除颜色&quot;%1&quot;吗？此操作不可撤销。</source>
        <translation>Farbe &quot;%1&quot; löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>确定要删除当前选中的颜色吗？此操作不可撤销。</source>
        <translation>Gewählte Farbe löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>导出色号配置</source>
        <translation>Farbeinstellungen exportieren</translation>
    </message>
    <message>
        <source>配置文件 (*.ini)</source>
        <translation>Einstellungsdateien (*.ini)</translation>
    </message>
    <message>
        <source>未找到当前配置文件，无法导出。</source>
        <translation>Die aktuelle Einstellungsdatei wurde nicht gefunden, nichts zu exportieren.</translation>
    </message>
    <message>
        <source>配置文件已成功导出！</source>
        <translation>Einstellungsdatei exportiert!</translation>
    </message>
    <message>
        <source>导入色号配置</source>
        <translation>Farbeinstellungen importieren</translation>
    </message>
    <message>
        <source>确认导入</source>
        <translation>Import bestätigen</translation>
    </message>
    <message>
        <source>导入新配置将覆盖当前所有色号设置。</source>
        <translation>Der Import ersetzt alle aktuellen Farbeinstellungen.</translation>
    </message>
    <message>
        <source>此操作不可撤销，确定继续吗？</source>
        <translation>Dies kann nicht rückgängig gemacht werden. Fortfahren?</translation>
    </message>
    <message>
        <source>确定导入</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>选中的文件无效。</source>
        <translation>Die gewählte Datei ist ungültig.</translation>
    </message>
    <message>
        <source>无法创建配置目录。</source>
        <translation>Der Einstellungsordner kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>无法读取源文件：%1</source>
        <translation>Quelldatei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>无法写入配置文件：%1</source>
        <translation>Einstellungsdatei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>配置文件导入成功！界面已刷新。</source>
        <translation>Einstellungsdatei importiert! Die Ansicht wurde aktualisiert.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation>Export fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>当前色号设置未更改。</source>
        <translation>Die aktuellen Farbeinstellungen wurden nicht geändert.</translation>
    </message>
</context>
<context>
    <name>MarkColoursWidget</name>
    <message>
        <source>打彩图预览</source>
        <translation>Vorschau Farbmarkierung</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>图像为空，无法显示</source>
        <translation>Das Bild ist leer und kann nicht angezeigt werden</translation>
    </message>
    <message>
        <source>提取轮廓</source>
        <translation>Konturen extrahieren</translation>
    </message>
    <message>
        <source>正在处理中...</source>
        <translation>Wird bearbeitet...</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>正在提取轮廓，请等待完成后再关闭窗口!</source>
        <translation>Konturen werden extrahiert; warten Sie bis zum Ende, bevor Sie das Fenster schließen!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>轮廓%1</source>
        <translation>Kontur %1</translation>
    </message>
    <message>
        <source>自动配色</source>
        <translation>Automatische Farben</translation>
    </message>
    <message>
        <source>当前没有可重新配色的轮廓</source>
        <translation>Keine Konturen zum Umfärben</translation>
    </message>
    <message>
        <source>无法获取原始图像</source>
        <translation>Das Originalbild ist nicht verfügbar</translation>
    </message>
    <message>
        <source>确定重新配色</source>
        <translation>Umfärben</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>重新自动配色</source>
        <translation>Automatisch neu einfärben</translation>
    </message>
    <message>
        <source>这将重置所有轮廓的色号配置，并根据图像颜色重新自动分配。
确定要继续吗？</source>
        <translation>Dies setzt die Farbe aller Konturen zurück und weist anhand der Bildfarben neue zu.
Fortfahren?</translation>
    </message>
    <message>
        <source>无对应色组名</source>
        <translation>Keine passende Farbgruppe</translation>
    </message>
    <message>
        <source>未找到色组名</source>
        <translation>Farbgruppe nicht gefunden</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>确定要删除当前选中的轮廓吗？此操作不可撤销。</source>
        <translation>Gewählte Kontur löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>选择笔号颜色</source>
        <translation>Stiftfarbe wählen</translation>
    </message>
    <message>
        <source>选择高亮颜色</source>
        <translation>Hervorhebungsfarbe wählen</translation>
    </message>
    <message>
        <source>轮廓号：</source>
        <translation>Konturnr.:</translation>
    </message>
    <message>
        <source>当前色组名：</source>
        <translation>Farbgruppenname:</translation>
    </message>
    <message>
        <source>设置色号</source>
        <translation>Farbnummer festlegen</translation>
    </message>
    <message>
        <source>色组号：</source>
        <translation>Farbgruppe:</translation>
    </message>
    <message>
        <source>色组号:</source>
        <translation>Farbgruppe:</translation>
    </message>
    <message>
        <source>色组名：</source>
        <translation>Gruppenname:</translation>
    </message>
    <message>
        <source>清除当前色号</source>
        <translation>Farbnummer löschen</translation>
    </message>
    <message>
        <source>删除轮廓</source>
        <translation>Kontur löschen</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>显示所有轮廓号</source>
        <translation>Alle Konturnummern anzeigen</translation>
    </message>
    <message>
        <source>只显示选中轮廓号</source>
        <translation>Nur ausgewählte Konturnummern anzeigen</translation>
    </message>
    <message>
        <source>设置编号颜色</source>
        <translation>Nummernfarbe</translation>
    </message>
    <message>
        <source>专注模式</source>
        <translation>Fokusmodus</translation>
    </message>
    <message>
        <source>设置高亮轮廓粗细</source>
        <translation>Hervorhebungsbreite</translation>
    </message>
    <message>
        <source>设置高亮轮廓颜色</source>
        <translation>Hervorhebungsfarbe</translation>
    </message>
    <message>
        <source>颜色库为空，请先在颜色库中添加颜色</source>
        <translation>Die Farbbibliothek ist leer; fügen Sie zuerst Farben hinzu</translation>
    </message>
    <message>
        <source>色号%1</source>
        <translation>Farbe %1</translation>
    </message>
    <message>
        <source>颜色“%1”：%2</source>
        <translation>Farbe „%1“: %2</translation>
    </message>
    <message>
        <source>彩色图像</source>
        <translation>Farbbild</translation>
    </message>
    <message>
        <source>正在提取彩色图像轮廓…</source>
        <translation>Konturen des Farbbilds werden ermittelt…</translation>
    </message>
</context>
<context>
    <name>MarkParamRules</name>
    <message>
        <source>速度(mm/s)</source>
        <translation>Geschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>功率%</source>
        <translation>Leistung %</translation>
    </message>
    <message>
        <source>标刻次数</source>
        <translation>Anzahl der Durchgänge</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Pulsbreite</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenz (kHz)</translation>
    </message>
    <message>
        <source>电机速度</source>
        <translation>Motorgeschwindigkeit</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>Verzögerung</translation>
    </message>
</context>
<context>
    <name>MarkSettingsWidget</name>
    <message>
        <source>蓝光</source>
        <translation>Blaulicht</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Faser</translation>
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
        <translation>Externe Quelle</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Nicht verwenden</translation>
    </message>
    <message>
        <source>厚度：</source>
        <translation>Dicke:</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>设备未连接，厚度未发送</source>
        <translation>Das Gerät ist nicht verbunden; die Dicke wurde nicht gesendet</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>沒有对象进行加工</source>
        <translation>Keine Objekte zum Markieren</translation>
    </message>
    <message>
        <source>沒有对象可以进行预览</source>
        <translation>Keine Objekte für die Vorschau</translation>
    </message>
    <message>
        <source>当前激光器处于报警状态</source>
        <translation>Der Laser ist im Alarmzustand</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Laserdaten werden erzeugt</translation>
    </message>
    <message>
        <source>当前发送进度</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>当前进度</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>正在标刻中...</source>
        <translation>Markierung läuft...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Vorschau läuft</translation>
    </message>
    <message>
        <source>红光数据已发送</source>
        <translation>Rotlichtdaten gesendet</translation>
    </message>
    <message>
        <source>打标数据已发送</source>
        <translation>Markierdaten gesendet</translation>
    </message>
    <message>
        <source>当前生成进度</source>
        <translation>Erzeugung</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>Der Laser ist nicht verbunden; prüfen Sie ihn und versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>标刻设置</source>
        <translation>Markiereinstellungen</translation>
    </message>
    <message>
        <source>标刻模式</source>
        <translation>Markiermodus</translation>
    </message>
    <message>
        <source>平面标刻</source>
        <translation>Flachmarkierung</translation>
    </message>
    <message>
        <source>滚轴标刻</source>
        <translation>Walzenmarkierung</translation>
    </message>
    <message>
        <source>夹爪标刻</source>
        <translation>Spannfutter-Markierung</translation>
    </message>
    <message>
        <source>扩幅标刻</source>
        <translation>Markierung mit Felderweiterung</translation>
    </message>
    <message>
        <source>批量打标</source>
        <translation>Serienmarkierung</translation>
    </message>
    <message>
        <source>直径：</source>
        <translation>Durchmesser:</translation>
    </message>
    <message>
        <source>图层</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Laserquelle</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Rotlicht</translation>
    </message>
    <message>
        <source>是否加工</source>
        <translation>Verarbeiten</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>Initialisierung</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Pulsbreite</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenz (kHz)</translation>
    </message>
    <message>
        <source>功率%</source>
        <translation>Leistung %</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Geschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>电机速度</source>
        <translation>Motorgeschwindigkeit</translation>
    </message>
    <message>
        <source>标刻次数</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>选择加工</source>
        <translation>Nur ausgewählte</translation>
    </message>
    <message>
        <source>连续加工</source>
        <translation>Fortlaufend</translation>
    </message>
    <message>
        <source>关闭背景图</source>
        <translation>Hintergrund ausblenden</translation>
    </message>
    <message>
        <source>指示轮廓</source>
        <translation>Kontur anzeigen</translation>
    </message>
    <message>
        <source>自动对焦：</source>
        <translation>Autofokus:</translation>
    </message>
    <message>
        <source>批量填充:</source>
        <translation>Stapelfüllung:</translation>
    </message>
    <message>
        <source>打开相机</source>
        <translation>Kamera öffnen</translation>
    </message>
    <message>
        <source>设置模版</source>
        <translation>Vorlage festlegen</translation>
    </message>
    <message>
        <source>关闭相机</source>
        <translation>Kamera schließen</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>批量填充</source>
        <translation>Stapelfüllung</translation>
    </message>
    <message>
        <source>第%1个对象</source>
        <translation>Objekt %1</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>对象</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>以下对象的填充未能生成，对象现在不带这些填充，开始打标或预览时会被拒绝：</source>
        <translation>Die Füllung der folgenden Objekte konnte nicht erzeugt werden; die Objekte sind jetzt ohne sie, und Start oder Vorschau werden abgelehnt:</translation>
    </message>
    <message>
        <source>请加大填充间距或缩小对象后再试。</source>
        <translation>Vergrößern Sie den Füllabstand oder verkleinern Sie die Objekte und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>已勾选“%1”，但没有选中任何对象，未发送任何数据。
请先选中要加工的对象，或取消勾选“%1”后再试。</source>
        <translation>„%1“ ist aktiviert, aber kein Objekt ist ausgewählt; es wurde nichts gesendet.
Wählen Sie die zu markierenden Objekte aus oder deaktivieren Sie „%1“ und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>%1：控制器的脉宽表中没有 %2 ns，最接近的是 %3 ns</source>
        <translation>%1: Die Pulsbreitentabelle der Steuerung enthält keine %2 ns; am nächsten liegt %3 ns</translation>
    </message>
    <message>
        <source>图层未应用，对象未做任何更改。</source>
        <translation>Die Ebene wurde nicht angewendet; das Objekt wurde nicht geändert.</translation>
    </message>
    <message>
        <source>彩色图像处理已取消，未生成激光数据</source>
        <translation>Verarbeitung des Farbbilds abgebrochen; keine Laserdaten erzeugt</translation>
    </message>
    <message>
        <source>%1：控制器只接受整毫米的夹爪直径，%2 mm 无法发送</source>
        <translation>%1: Die Steuerung nimmt den Greiferdurchmesser nur in ganzen Millimetern an; %2 mm kann nicht gesendet werden</translation>
    </message>
    <message>
        <source>未发送任何数据。</source>
        <translation>Es wurde nichts gesendet.</translation>
    </message>
</context>
<context>
    <name>MarkTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>打标</source>
        <translation>Markieren</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>预估时间：</source>
        <translation>Geschätzte Zeit:</translation>
    </message>
    <message>
        <source>计时时间：</source>
        <translation>Verstrichene Zeit:</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Fortsetzen</translation>
    </message>
</context>
<context>
    <name>MatchManage</name>
    <message>
        <source>流水线移动中...</source>
        <translation>Förderband läuft...</translation>
    </message>
    <message>
        <source>视觉定位中...</source>
        <translation>Kamerapositionierung läuft...</translation>
    </message>
    <message>
        <source>激光标刻中...</source>
        <translation>Lasermarkierung läuft...</translation>
    </message>
    <message>
        <source>USB连接已经断开</source>
        <translation>USB-Verbindung wurde getrennt</translation>
    </message>
    <message>
        <source>网络已断开</source>
        <translation>Netzwerk getrennt</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>无法打开文件进行追加写入!</source>
        <translation>Die Datei kann nicht zum Anhängen geöffnet werden!</translation>
    </message>
    <message>
        <source>缺少模版偏移参数，请重新设置模版</source>
        <translation>Der Vorlagenversatz fehlt; bitte richten Sie die Vorlage neu ein</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>Der Laser ist nicht verbunden; prüfen Sie ihn und versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>已发送自动对焦指令，设备正在对焦</source>
        <translation>Autofokus-Befehl gesendet; das Gerät fokussiert.</translation>
    </message>
    <message>
        <source>打标数据生成失败：%1</source>
        <translation>Markierdaten konnten nicht erzeugt werden: %1</translation>
    </message>
</context>
<context>
    <name>MaterialDepotWidget</name>
    <message>
        <source>材料库</source>
        <translation>Materialbibliothek</translation>
    </message>
    <message>
        <source>选择库</source>
        <translation>Bibliothek wählen</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>取消加载</source>
        <translation>Entladen</translation>
    </message>
    <message>
        <source>管理库</source>
        <translation>Bibliotheken verwalten</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>从层
新建</source>
        <translation>Neu aus
Ebene</translation>
    </message>
    <message>
        <source>编辑参数</source>
        <translation>Parameter bearbeiten</translation>
    </message>
    <message>
        <source>编辑描述</source>
        <translation>Beschreibung bearbeiten</translation>
    </message>
    <message>
        <source>对象参数导入</source>
        <translation>Objektparameter übernehmen</translation>
    </message>
    <message>
        <source>重复</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>材料名称</source>
        <translation>Materialname</translation>
    </message>
    <message>
        <source>厚度</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>无厚度</source>
        <translation>Keine Dicke</translation>
    </message>
    <message>
        <source>毫米</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Beschreibung</translation>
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
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>请先选择一个描述项！</source>
        <translation>Wählen Sie zuerst eine Beschreibung!</translation>
    </message>
    <message>
        <source>请选择具体的描述项进行导入！</source>
        <translation>Wählen Sie einen Beschreibungseintrag als Importziel!</translation>
    </message>
    <message>
        <source>该配置项没有可分配的参数！</source>
        <translation>Dieser Eintrag hat keine zuweisbaren Parameter!</translation>
    </message>
    <message>
        <source>请先选中视图中的一个对象！</source>
        <translation>Wählen Sie zuerst ein Objekt in der Ansicht!</translation>
    </message>
    <message>
        <source>请先选择材料库中的一个描述项！</source>
        <translation>Wählen Sie zuerst eine Beschreibung in der Materialbibliothek!</translation>
    </message>
    <message>
        <source>请选择具体的描述项（第二层子项）进行参数导入！</source>
        <translation>Wählen Sie einen Beschreibungseintrag (zweite Ebene) für die Parameter!</translation>
    </message>
    <message>
        <source>对象参数已成功导入到当前选中项！</source>
        <translation>Die Parameter des Objekts wurden in den gewählten Eintrag übernommen!</translation>
    </message>
    <message>
        <source>请补全内容：材料名称不能为空！</source>
        <translation>Unvollständig: Der Materialname darf nicht leer sein!</translation>
    </message>
    <message>
        <source>请补全内容：标题不能为空！</source>
        <translation>Unvollständig: Der Titel darf nicht leer sein!</translation>
    </message>
    <message>
        <source>请补全内容：描述不能为空！</source>
        <translation>Unvollständig: Die Beschreibung darf nicht leer sein!</translation>
    </message>
    <message>
        <source>该配置已存在，无需重复添加！</source>
        <translation>Dieser Eintrag existiert bereits!</translation>
    </message>
    <message>
        <source>请选择具体的描述项（第二层子项）进行删除！</source>
        <translation>Wählen Sie einen Beschreibungseintrag (zweite Ebene) zum Löschen!</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>确定要删除该描述项吗？</source>
        <translation>Diese Beschreibung löschen?</translation>
    </message>
    <message>
        <source>&lt;无库&gt;</source>
        <translation>&lt;keine Bibliothek&gt;</translation>
    </message>
    <message>
        <source>(文件缺失)</source>
        <translation>(Datei fehlt)</translation>
    </message>
    <message>
        <source>加载库</source>
        <translation>Bibliothek laden</translation>
    </message>
    <message>
        <source>Material Library (*.cot)</source>
        <translation>Materialbibliothek (*.cot)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>选择的文件不存在！</source>
        <translation>Die gewählte Datei existiert nicht!</translation>
    </message>
    <message>
        <source>加载库文件失败！</source>
        <translation>Die Bibliotheksdatei konnte nicht geladen werden!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>保存文件失败！</source>
        <translation>Die Datei konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>Gespeichert!</translation>
    </message>
    <message>
        <source>新建库</source>
        <translation>Neue Bibliothek</translation>
    </message>
    <message>
        <source>当前库中有未保存的内容，是否先保存？</source>
        <translation>Die aktuelle Bibliothek hat ungespeicherte Änderungen. Zuerst speichern?</translation>
    </message>
    <message>
        <source>保存库</source>
        <translation>Bibliothek speichern</translation>
    </message>
    <message>
        <source>保存更改</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>当前有未保存的更改，是否保存为库文件？</source>
        <translation>Es gibt ungespeicherte Änderungen. Als Bibliotheksdatei speichern?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>库加载失败</source>
        <translation>Bibliothek konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>库加载失败: %1
是否取消链接该库？</source>
        <translation>Die Bibliothek konnte nicht geladen werden: %1
Diese Bibliothek trennen?</translation>
    </message>
    <message>
        <source>取消链接库</source>
        <translation>Bibliothek trennen</translation>
    </message>
    <message>
        <source>当前未选中任何库！</source>
        <translation>Keine Bibliothek gewählt!</translation>
    </message>
    <message>
        <source>确认移除</source>
        <translation>Entfernen bestätigen</translation>
    </message>
    <message>
        <source>取消加载的库不再由任何设备使用。
您要将其从列表中移除吗？</source>
        <translation>Die entladene Bibliothek wird von keinem Gerät mehr verwendet.
Aus der Liste entfernen?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>默认项无法重命名！</source>
        <translation>Der Standardeintrag kann nicht umbenannt werden!</translation>
    </message>
    <message>
        <source>文件缺失，无法重命名！</source>
        <translation>Die Datei fehlt und kann nicht umbenannt werden!</translation>
    </message>
    <message>
        <source>名称不能为空！</source>
        <translation>Der Name darf nicht leer sein!</translation>
    </message>
    <message>
        <source>不能使用该名称！</source>
        <translation>Dieser Name kann nicht verwendet werden!</translation>
    </message>
    <message>
        <source>名称已存在</source>
        <translation>Name existiert bereits</translation>
    </message>
    <message>
        <source>该名称已存在，是否覆盖其内容？</source>
        <translation>Dieser Name existiert bereits. Inhalt ersetzen?</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>操作失败！请检查文件是否被占用。</source>
        <translation>Fehlgeschlagen! Prüfen Sie, ob die Datei in Gebrauch ist.</translation>
    </message>
    <message>
        <source>文件重命名失败！请检查文件是否被占用。</source>
        <translation>Die Datei konnte nicht umbenannt werden! Prüfen Sie, ob sie in Gebrauch ist.</translation>
    </message>
    <message>
        <source>请先加载一个有效的库作为基准！</source>
        <translation>Laden Sie zuerst eine gültige Bibliothek als Basis!</translation>
    </message>
    <message>
        <source>选择要合并的库</source>
        <translation>Zusammenzuführende Bibliothek wählen</translation>
    </message>
    <message>
        <source>库合并成功，并已自动加载！</source>
        <translation>Bibliotheken zusammengeführt und geladen!</translation>
    </message>
    <message>
        <source>将库另存为</source>
        <translation>Bibliothek speichern unter</translation>
    </message>
    <message>
        <source>合并库</source>
        <translation>Bibliotheken zusammenführen</translation>
    </message>
    <message>
        <source>未命名库</source>
        <translation>Unbenannte Bibliothek</translation>
    </message>
    <message>
        <source>材料库文件不完整或已损坏（缺少 %1）</source>
        <translation>die Materialbibliotheksdatei ist unvollständig oder beschädigt (%1 fehlt)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>材料“%1”的以下参数超出允许范围，未导入任何参数：</source>
        <translation>Die folgenden Parameter des Materials „%1“ liegen außerhalb des zulässigen Bereichs; es wurden keine Parameter importiert:</translation>
    </message>
    <message>
        <source>请在材料库中修改后再导入。</source>
        <translation>Korrigieren Sie sie in der Materialbibliothek und importieren Sie erneut.</translation>
    </message>
    <message>
        <source>图层“%1”的以下参数不能存入材料库，材料库未做任何更改：</source>
        <translation>Die folgenden Parameter der Ebene „%1“ können nicht in die Materialbibliothek übernommen werden; die Bibliothek wurde nicht geändert:</translation>
    </message>
    <message>
        <source>请在图层参数中改正后再试。</source>
        <translation>Korrigieren Sie sie in den Ebenenparametern und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>MaterialMatrixProcessWidget</name>
    <message>
        <source>预设</source>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>垂直/行</source>
        <translation>Vertikal/Zeilen</translation>
    </message>
    <message>
        <source>水平/列</source>
        <translation>Horizontal/Spalten</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>数量：</source>
        <translation>Anzahl:</translation>
    </message>
    <message>
        <source>参数：</source>
        <translation>Parameter:</translation>
    </message>
    <message>
        <source>最小：</source>
        <translation>Min.:</translation>
    </message>
    <message>
        <source>最大：</source>
        <translation>Max.:</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Y中心：</source>
        <translation>Y-Mitte:</translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>X中心：</source>
        <translation>X-Mitte:</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Rahmen</translation>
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
        <translation>Stopp</translation>
    </message>
    <message>
        <source>编辑材料设置</source>
        <translation>Materialeinstellungen bearbeiten</translation>
    </message>
    <message>
        <source>编辑文本设置</source>
        <translation>Texteinstellungen bearbeiten</translation>
    </message>
    <message>
        <source>编辑边缘设置</source>
        <translation>Randeinstellungen bearbeiten</translation>
    </message>
    <message>
        <source>启用文本</source>
        <translation>Text aktivieren</translation>
    </message>
    <message>
        <source>启用边缘</source>
        <translation>Rand aktivieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>毫米</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>材料测试</source>
        <translation>Materialtest</translation>
    </message>
    <message>
        <source>将当前值保存为预设</source>
        <translation>Aktuelle Werte als Voreinstellung speichern</translation>
    </message>
    <message>
        <source>删除当前所选的预设</source>
        <translation>Gewählte Voreinstellung löschen</translation>
    </message>
    <message>
        <source>导入预设</source>
        <translation>Voreinstellungen importieren</translation>
    </message>
    <message>
        <source>导出预设</source>
        <translation>Voreinstellungen exportieren</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>Verbinden Sie zuerst das Gerät</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>走边框失败</source>
        <translation>Rahmen abfahren fehlgeschlagen</translation>
    </message>
    <message>
        <source>开始失败</source>
        <translation>Start fehlgeschlagen</translation>
    </message>
    <message>
        <source>正在生成数据</source>
        <translation>Daten werden erzeugt</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Laserdaten werden gesendet</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>-----内置预设-----</source>
        <translation>-----Integrierte Voreinstellungen-----</translation>
    </message>
    <message>
        <source>-----用户预设-----</source>
        <translation>-----Benutzer-Voreinstellungen-----</translation>
    </message>
    <message>
        <source>预设名称</source>
        <translation>Name der Voreinstellung</translation>
    </message>
    <message>
        <source>(副本)</source>
        <translation>(Kopie)</translation>
    </message>
    <message>
        <source>覆盖预设</source>
        <translation>Voreinstellung überschreiben</translation>
    </message>
    <message>
        <source>预设 %1 与 %2 保存在同一个文件中，是否覆盖预设 %1？</source>
        <translation>Voreinstellung %1 und %2 liegen in derselben Datei. Voreinstellung %1 überschreiben?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>删除材料测试预设</source>
        <translation>Materialtest-Voreinstellung löschen</translation>
    </message>
    <message>
        <source>您确定要删除预设 %1 吗？</source>
        <translation>Möchten Sie die Voreinstellung %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>选择导入文件</source>
        <translation>Importdatei wählen</translation>
    </message>
    <message>
        <source>PELK 文件 (*.pelk)</source>
        <translation>PELK-Dateien (*.pelk)</translation>
    </message>
    <message>
        <source>文件格式不正确</source>
        <translation>Das Dateiformat ist falsch</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>间隔</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>通过次数</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Q脉冲宽度</source>
        <translation>Q-Pulsbreite</translation>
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
        <translation>%1: Anzahl</translation>
    </message>
    <message>
        <source>%1 高度</source>
        <translation>%1: Höhe</translation>
    </message>
    <message>
        <source>%1 宽度</source>
        <translation>%1: Breite</translation>
    </message>
    <message>
        <source>%1 Y中心</source>
        <translation>%1: Y-Mitte</translation>
    </message>
    <message>
        <source>%1 X中心</source>
        <translation>%1: X-Mitte</translation>
    </message>
    <message>
        <source>%1 %2最小值</source>
        <translation>%1: %2 Minimum</translation>
    </message>
    <message>
        <source>%1 %2最大值</source>
        <translation>%1: %2 Maximum</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>未发送任何数据。</source>
        <translation>Es wurden keine Daten gesendet.</translation>
    </message>
    <message>
        <source>%1：功率从 %2% 到 %3% 分 %4 步，第 %5 步为 %6%，而标刻只能按 1% 的步长。请改变最小值、最大值或数量。</source>
        <translation>%1: Leistung von %2% bis %3% in %4 Stufen ergibt in Stufe %5 %6%, markiert wird aber nur in Schritten von 1%. Ändern Sie Minimum, Maximum oder Anzahl.</translation>
    </message>
</context>
<context>
    <name>MaterialParWidget</name>
    <message>
        <source>当前没有可导出的图层配置！</source>
        <translation>Keine Ebeneneinstellungen zum Exportieren!</translation>
    </message>
    <message>
        <source>成功导出 %1 个图层配置到：
%2</source>
        <translation>%1 Ebeneneinstellungen exportiert nach:
%2</translation>
    </message>
    <message>
        <source>导入失败：无法打开文件！</source>
        <translation>Import fehlgeschlagen: Die Datei kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>导入失败：文件格式错误或已损坏！</source>
        <translation>Import fehlgeschlagen: Die Datei hat ein falsches Format oder ist beschädigt!</translation>
    </message>
    <message>
        <source>导入失败：配置文件为空！</source>
        <translation>Import fehlgeschlagen: Die Einstellungsdatei ist leer!</translation>
    </message>
    <message>
        <source>成功导入 %1 个图层配置，界面已刷新！</source>
        <translation>%1 Ebeneneinstellungen importiert; die Ansicht wurde aktualisiert!</translation>
    </message>
    <message>
        <source>
其中覆盖本地同名图层 %1 个，旧配置已自动备份到 LayerConfig_Backup_xxx 目录。</source>
        <translation>
%1 lokale Ebenen gleichen Namens wurden ersetzt; ihre alten Einstellungen sind im Ordner LayerConfig_Backup_xxx gesichert.</translation>
    </message>
    <message>
        <source>
%1 个图层配置无法写入，原文件保持不变。</source>
        <translation>
%1 Ebeneneinstellungen konnten nicht geschrieben werden; ihre Dateien bleiben unverändert.</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Blaulicht</translation>
    </message>
    <message>
        <source>红外调Q</source>
        <translation>IR gütegeschaltet</translation>
    </message>
    <message>
        <source>红外MOPA</source>
        <translation>IR-MOPA</translation>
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
        <translation>Externe Quelle</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>图层参数设置</source>
        <translation>Ebenenparameter</translation>
    </message>
    <message>
        <source>MOPA</source>
        <translation>MOPA</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Linienfüllung</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Einseitige Füllung</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Bidirektionale Füllung</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Zickzack-Füllung</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Optimierte bidirektionale Füllung</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Optimierte Zickzack-Füllung</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>打标速度(mm/s)</source>
        <translation>Markiergeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>轴速度(mm/s)</source>
        <translation>Achsgeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Leistung (%)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenz (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Pulsbreite (ns)</translation>
    </message>
    <message>
        <source>开光延时(μs)</source>
        <translation>Laser-Ein-Verzögerung (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Laser-Aus-Verzögerung (μs)</translation>
    </message>
    <message>
        <source>喷码延时(μs)</source>
        <translation>Codierverzögerung (μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>Eckverzögerung (μs)</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Laserquelle</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>(关)</source>
        <translation>(aus)</translation>
    </message>
    <message>
        <source>切口偏移(毫米)</source>
        <translation>Schnittspaltversatz (mm)</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Füllung aktivieren</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Umriss</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Einzug</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Füllart</translation>
    </message>
    <message>
        <source>图层名称</source>
        <translation>Ebenenname</translation>
    </message>
    <message>
        <source>导入材料参数</source>
        <translation>Materialparameter importieren</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>导出图层参数</source>
        <translation>Ebenenparameter exportieren</translation>
    </message>
    <message>
        <source>导入图层参数</source>
        <translation>Ebenenparameter importieren</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>笔号</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Nach außen</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Nach innen</translation>
    </message>
    <message>
        <source>返回标刻参数界面</source>
        <translation>Zurück zu den Markierparametern</translation>
    </message>
    <message>
        <source>图层名称不能为空！</source>
        <translation>Der Ebenenname darf nicht leer sein!</translation>
    </message>
    <message>
        <source>图层名称无效，请更换名称！</source>
        <translation>Der Ebenenname ist ungültig; wählen Sie einen anderen!</translation>
    </message>
    <message>
        <source>图层名称 &quot;%1&quot; 已存在，请更换名称！</source>
        <translation>Ebene &quot;%1&quot; existiert bereits; wählen Sie einen anderen Namen!</translation>
    </message>
    <message>
        <source>图层重命名失败，文件可能被占用。</source>
        <translation>Die Ebene konnte nicht umbenannt werden; ihre Datei ist möglicherweise in Gebrauch.</translation>
    </message>
    <message>
        <source>设置材质名称</source>
        <translation>Materialnamen festlegen</translation>
    </message>
    <message>
        <source>材质名称</source>
        <translation>Materialname</translation>
    </message>
    <message>
        <source>选择笔号颜色</source>
        <translation>Stiftfarbe wählen</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>导出图层配置</source>
        <translation>Ebeneneinstellungen exportieren</translation>
    </message>
    <message>
        <source>图层配置文件 (*.json);;所有文件 (*)</source>
        <translation>Ebeneneinstellungsdateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>导入图层配置</source>
        <translation>Ebeneneinstellungen importieren</translation>
    </message>
    <message>
        <source>请先在图层列表中选中一个目标图层！</source>
        <translation>Wählen Sie zuerst eine Zielebene in der Ebenenliste!</translation>
    </message>
    <message>
        <source>重命名图层文件失败！</source>
        <translation>Die Ebenendatei konnte nicht umbenannt werden!</translation>
    </message>
    <message>
        <source>图层 &quot;%1&quot; 已重命名为 &quot;%2&quot; 并更新参数！</source>
        <translation>Ebene &quot;%1&quot; in &quot;%2&quot; umbenannt und Parameter aktualisiert!</translation>
    </message>
    <message>
        <source>已创建新图层 &quot;%1&quot; 并分配参数！</source>
        <translation>Neue Ebene &quot;%1&quot; mit den Parametern erstellt!</translation>
    </message>
    <message>
        <source>
以下文件没有可读取的参数，未导出：%1</source>
        <translation>
Diese Dateien enthalten keine lesbaren Parameter und wurden nicht exportiert: %1</translation>
    </message>
    <message>
        <source>
其余 %1 个图层没有保存过参数（使用默认参数），未导出。</source>
        <translation>
Die übrigen %1 Ebenen wurden nie gespeichert (sie verwenden die Standardparameter) und wurden nicht exportiert.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>材料“%1”的以下参数超出了图层允许的范围，未导入任何参数：</source>
        <translation>Diese Werte des Materials „%1“ liegen außerhalb dessen, was die Ebene zulässt; es wurde nichts importiert:</translation>
    </message>
    <message>
        <source>请在材料库中修改后再导入。</source>
        <translation>Korrigieren Sie sie in der Materialbibliothek und importieren Sie erneut.</translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation>Export fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>
图层配置 %1 无效，未导入任何图层。</source>
        <translation>
Die Ebenenkonfiguration %1 ist ungültig; es wurde keine Ebene importiert.</translation>
    </message>
    <message>
        <source>导入失败：%1</source>
        <translation>Import fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>同名文件夹已存在</source>
        <translation>ein Ordner dieses Namens ist vorhanden</translation>
    </message>
    <message>
        <source>图层参数保存失败：%1</source>
        <translation>Die Ebenenparameter wurden nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>%1：%2，应在 %3 之间</source>
        <translation>%1: %2, sollte im Bereich %3 liegen</translation>
    </message>
    <message>
        <source>以下笔号的修改尚未保存：%1
是否保存？</source>
        <translation>Die Änderungen dieser Stifte wurden nicht gespeichert: %1
Speichern?</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MergeDepotWidget</name>
    <message>
        <source>合并库</source>
        <translation>Bibliotheken zusammenführen</translation>
    </message>
    <message>
        <source>结果:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>如果是相同的名称：</source>
        <translation>Bei gleichem Namen:</translation>
    </message>
    <message>
        <source>将我的设置替换为新设置</source>
        <translation>Meine Einstellungen durch die neuen ersetzen</translation>
    </message>
    <message>
        <source>保留原位置</source>
        <translation>Original behalten</translation>
    </message>
    <message>
        <source>重命名新位置</source>
        <translation>Neue umbenennen</translation>
    </message>
    <message>
        <source>重命名原位置</source>
        <translation>Original umbenennen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>保存合并后的库</source>
        <translation>Zusammengeführte Bibliothek speichern</translation>
    </message>
    <message>
        <source>Material Library (*.cot)</source>
        <translation>Materialbibliothek (*.cot)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>保存文件失败！</source>
        <translation>Die Datei konnte nicht gespeichert werden!</translation>
    </message>
</context>
<context>
    <name>MessageboxDialog</name>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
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
        <translation>die Koordinaten des Modells liegen außerhalb des berechenbaren Bereichs</translation>
    </message>
    <message>
        <source>模型没有尺寸：所有顶点都在同一点上</source>
        <translation>das Modell hat keine Größe: alle seine Eckpunkte liegen auf einem Punkt</translation>
    </message>
    <message>
        <source>模型最长边 %1 mm，按最小比例 %2 缩放后仍有 %3 mm，超出了打标数据最多能表示的 %4 mm</source>
        <translation>die längste Seite des Modells misst %1 mm; selbst im kleinsten Maßstab, %2, misst sie noch %3 mm, mehr als die %4 mm, die die Markierdaten darstellen können</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Einseitige Füllung</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Bidirektionale Füllung</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Zickzack-Füllung</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Optimierte bidirektionale Füllung</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Optimierte Zickzack-Füllung</translation>
    </message>
    <message>
        <source>频率：</source>
        <translation>Frequenz:</translation>
    </message>
    <message>
        <source>功率：</source>
        <translation>Leistung:</translation>
    </message>
    <message>
        <source>速度：</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>脉宽：</source>
        <translation>Pulsbreite:</translation>
    </message>
    <message>
        <source>加工次数：</source>
        <translation>Durchgänge:</translation>
    </message>
    <message>
        <source>标刻参数</source>
        <translation>Markierparameter</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Füllung aktivieren</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Umriss</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Linienfüllung</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Einzug</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Füllart</translation>
    </message>
    <message>
        <source>填充参数</source>
        <translation>Füllparameter</translation>
    </message>
    <message>
        <source>修改标刻参数</source>
        <translation>Markierparameter ändern</translation>
    </message>
    <message>
        <source>修改填充参数</source>
        <translation>Füllparameter ändern</translation>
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
    <name>ObjListWidget</name>
    <message>
        <source>对象列表</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>未组合，对象未做任何更改。</source>
        <translation>Nicht kombiniert; die Objekte sind unverändert.</translation>
    </message>
    <message>
        <source>未拆分，对象未做任何更改。</source>
        <translation>Nicht geteilt; das Objekt ist unverändert.</translation>
    </message>
</context>
<context>
    <name>ObjPrivatePropertyBar</name>
    <message>
        <source>圆角矩形属性</source>
        <translation>Abgerundetes Rechteck</translation>
    </message>
    <message>
        <source>文本属性</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>二维码属性</source>
        <translation>2D-Code</translation>
    </message>
    <message>
        <source>条形码属性</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>图片属性</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>延时器属性</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>彩图属性</source>
        <translation>Farbbild</translation>
    </message>
    <message>
        <source>无法生成码: %1</source>
        <translation>Code kann nicht erzeugt werden: %1</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>二维码内容</source>
        <translation>2D-Code-Inhalt</translation>
    </message>
    <message>
        <source>条形码内容</source>
        <translation>Barcode-Inhalt</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>单线</source>
        <translation>Einfache Linie</translation>
    </message>
    <message>
        <source>双线</source>
        <translation>Doppellinie</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Ausrichten</translation>
    </message>
    <message>
        <source>向左对齐</source>
        <translation>Links ausrichten</translation>
    </message>
    <message>
        <source>居中对齐</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>向右对齐</source>
        <translation>Rechts ausrichten</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>行距</source>
        <translation>Zeilenabstand</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>等宽</source>
        <translation>Festbreite</translation>
    </message>
    <message>
        <source>禁用</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>弧形文字</source>
        <translation>Bogentext</translation>
    </message>
    <message>
        <source>文字逆向</source>
        <translation>Text umkehren</translation>
    </message>
    <message>
        <source>圆弧半径(mm)</source>
        <translation>Bogenradius (mm)</translation>
    </message>
    <message>
        <source>圆弧版本</source>
        <translation>Bogenstil</translation>
    </message>
    <message>
        <source>起始角度</source>
        <translation>Startwinkel</translation>
    </message>
    <message>
        <source>角度范围</source>
        <translation>Winkelbereich</translation>
    </message>
    <message>
        <source>文字内容</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>使能变量文本</source>
        <translation>Variabler Text</translation>
    </message>
    <message>
        <source>圆角属性</source>
        <translation>Ecken</translation>
    </message>
    <message>
        <source>圆角程度</source>
        <translation>Eckenradius</translation>
    </message>
    <message>
        <source>图像处理</source>
        <translation>Bildverarbeitung</translation>
    </message>
    <message>
        <source>图像反色</source>
        <translation>Bild invertieren</translation>
    </message>
    <message>
        <source>PNG透明区域不处理</source>
        <translation>PNG-Transparenz unverändert lassen</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>明亮度</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Füllart</translation>
    </message>
    <message>
        <source>平面浮雕</source>
        <translation>Flachrelief</translation>
    </message>
    <message>
        <source>分层</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <source>分层数</source>
        <translation>Anzahl Schichten</translation>
    </message>
    <message>
        <source>步进深度(mm)</source>
        <translation>Schritttiefe (mm)</translation>
    </message>
    <message>
        <source>步进填充角度</source>
        <translation>Schrittwinkel der Füllung</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>Durchgänge pro Schicht</translation>
    </message>
    <message>
        <source>图片转矢量图</source>
        <translation>Bild zu Vektor</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>图像黑白反转</source>
        <translation>Schwarz/Weiß invertieren</translation>
    </message>
    <message>
        <source>两端留白(mm)</source>
        <translation>Ruhezone (mm)</translation>
    </message>
    <message>
        <source>左右边框(mm)</source>
        <translation>Rand links/rechts (mm)</translation>
    </message>
    <message>
        <source>上下边框(mm)</source>
        <translation>Rand oben/unten (mm)</translation>
    </message>
    <message>
        <source>显示文本</source>
        <translation>Text anzeigen</translation>
    </message>
    <message>
        <source>字体类型</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>字高(mm)</source>
        <translation>Höhe (mm)</translation>
    </message>
    <message>
        <source>字宽系数(mm)</source>
        <translation>Zeichenbreitenfaktor (mm)</translation>
    </message>
    <message>
        <source>间距(mm)</source>
        <translation>Abstand (mm)</translation>
    </message>
    <message>
        <source>X方向偏移</source>
        <translation>X-Versatz</translation>
    </message>
    <message>
        <source>Y方向偏移</source>
        <translation>Y-Versatz</translation>
    </message>
    <message>
        <source>GS1编码</source>
        <translation>GS1</translation>
    </message>
    <message>
        <source>等待时间</source>
        <translation>Wartezeit</translation>
    </message>
    <message>
        <source>颜色合并程度</source>
        <translation>Farbzusammenfassung</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>竖向扫描</source>
        <translation>Vertikal scannen</translation>
    </message>
    <message>
        <source>横向扫描</source>
        <translation>Horizontal scannen</translation>
    </message>
    <message>
        <source>根据颜色相似度合并轮廓,值越大，合并程度越高</source>
        <translation>Konturen nach Farbähnlichkeit zusammenfassen; je größer der Wert, desto stärker die Zusammenfassung</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>图片中没有可转换的轮廓</source>
        <translation>Das Bild enthält keine umwandelbaren Konturen</translation>
    </message>
    <message>
        <source>网点(jarvis)</source>
        <translation>Raster (Jarvis)</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>网点(Atkinson)</source>
        <translation>Raster (Atkinson)</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>网点(Floyd)</source>
        <translation>Raster (Floyd)</translation>
    </message>
    <message>
        <source>网点(Stucki)</source>
        <translation>Raster (Stucki)</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Einseitige Füllung</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Bidirektionale Füllung</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Zickzack-Füllung</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Optimierte bidirektionale Füllung</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Optimierte Zickzack-Füllung</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>步进深度 %1 mm 无法换算为Z轴脉冲：设备的丝杆导程($M201)或每圈脉冲数($M207)未知，请先连接设备。</source>
        <translation>Die Schritttiefe von %1 mm kann nicht in Z-Achsen-Impulse umgerechnet werden: Die Spindelsteigung ($M201) oder die Impulse pro Umdrehung ($M207) des Geräts sind unbekannt. Verbinden Sie zuerst das Gerät.</translation>
    </message>
    <message>
        <source>圆弧半径</source>
        <translation>Bogenradius</translation>
    </message>
    <message>
        <source>左右边框</source>
        <translation>Rand links/rechts</translation>
    </message>
    <message>
        <source>上下边框</source>
        <translation>Rand oben/unten</translation>
    </message>
    <message>
        <source>字高</source>
        <translation>Zeichenhöhe</translation>
    </message>
    <message>
        <source>步进深度</source>
        <translation>Schritttiefe</translation>
    </message>
    <message>
        <source>字高以 %1 mm 为单位，请输入 %1 mm 的整数倍。</source>
        <translation>Die Zeichenhöhe wird in Schritten von %1 mm eingestellt; geben Sie ein ganzzahliges Vielfaches von %1 mm ein.</translation>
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
        <translation>X-Position</translation>
    </message>
    <message>
        <source>Y位置</source>
        <translation>Y-Position</translation>
    </message>
    <message>
        <source>锁定宽高比</source>
        <translation>Seitenverhältnis sperren</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>步进深度：</source>
        <translation>Schritttiefe:</translation>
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
        <translation>Andere Geräte</translation>
    </message>
    <message>
        <source>安全门</source>
        <translation>Schutztür</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>蜂鸣器</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>风扇</source>
        <translation>Lüfter</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Zusatzlicht</translation>
    </message>
    <message>
        <source>测试灯光</source>
        <translation>Beleuchtung testen</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Ein</translation>
    </message>
</context>
<context>
    <name>OutlineParamWidget</name>
    <message>
        <source>轮廓</source>
        <translation>Umriss</translation>
    </message>
    <message>
        <source>方角</source>
        <translation>Eckig</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Abgerundete Ecken</translation>
    </message>
    <message>
        <source>直角</source>
        <translation>Rechtwinklig</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Nach innen</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Nach außen</translation>
    </message>
    <message>
        <source>外双</source>
        <translation>Doppelt außen</translation>
    </message>
    <message>
        <source>内双</source>
        <translation>Doppelt innen</translation>
    </message>
    <message>
        <source>边框偏移大小</source>
        <translation>Rahmenversatz</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>内外框距离</source>
        <translation>Abstand zwischen Rahmen</translation>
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
        <source>%1：向内偏移 %2 mm 后对象不剩任何部分，没有可生成的轮廓。请减小偏移距离。</source>
        <translation>%1: Ein Versatz von %2 mm nach innen lässt nichts vom Objekt übrig, es gibt keine Kontur zu erzeugen. Verringern Sie den Versatz.</translation>
    </message>
    <message>
        <source>无法为所选对象生成轮廓。</source>
        <translation>Für das ausgewählte Objekt kann keine Kontur erzeugt werden.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>PluseFreqSetDialog</name>
    <message>
        <source>序号</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Pulsbreite (ns)</translation>
    </message>
    <message>
        <source>降功率频率/kHz</source>
        <translation>Absenkfrequenz/kHz</translation>
    </message>
    <message>
        <source>最大频率/kHz</source>
        <translation>Max. Frequenz/kHz</translation>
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
        <source>修改参数</source>
        <translation>Parameter ändern</translation>
    </message>
    <message>
        <source>添加参数</source>
        <translation>Parameter hinzufügen</translation>
    </message>
    <message>
        <source>请输入脉宽值</source>
        <translation>Geben Sie die Pulsbreite ein</translation>
    </message>
    <message>
        <source>请输入降功率频率</source>
        <translation>Geben Sie die Absenkfrequenz ein</translation>
    </message>
    <message>
        <source>请输入最大频率</source>
        <translation>Geben Sie die maximale Frequenz ein</translation>
    </message>
    <message>
        <source>降功率频率不能大于最大频率</source>
        <translation>Die Absenkfrequenz darf die maximale Frequenz nicht überschreiten</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Pulsbreite</translation>
    </message>
    <message>
        <source>降功率频率</source>
        <translation>Absenkfrequenz</translation>
    </message>
    <message>
        <source>最大频率</source>
        <translation>Maximale Frequenz</translation>
    </message>
    <message>
        <source>最大频率 %1 kHz 无法保存：控制器只存储 10 kHz 的整数倍。</source>
        <translation>Eine maximale Frequenz von %1 kHz kann nicht gespeichert werden: Die Steuerung speichert nur ganze Vielfache von 10 kHz.</translation>
    </message>
</context>
<context>
    <name>PluseFrequencyMap</name>
    <message>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>脉宽频率参数表</source>
        <translation>Tabelle Pulsbreite und Frequenz</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Pulsbreite (ns)</translation>
    </message>
    <message>
        <source>降功率频率/kHz</source>
        <translation>Absenkfrequenz/kHz</translation>
    </message>
    <message>
        <source>最大频率/kHz</source>
        <translation>Max. Frequenz/kHz</translation>
    </message>
    <message>
        <source>最多只有30组参数</source>
        <translation>Höchstens 30 Parameterzeilen</translation>
    </message>
    <message>
        <source>请先选中要修改的行</source>
        <translation>Wählen Sie zuerst die zu ändernde Zeile</translation>
    </message>
    <message>
        <source>连续模式</source>
        <translation>Dauerbetrieb</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>PortWidget</name>
    <message>
        <source>无</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>开始加工</source>
        <translation>Markieren starten</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>开始+停止</source>
        <translation>Start+Stopp</translation>
    </message>
    <message>
        <source>走边框</source>
        <translation>Rahmen abfahren</translation>
    </message>
    <message>
        <source>走边框+开始加工</source>
        <translation>Rahmen abfahren+Markieren starten</translation>
    </message>
    <message>
        <source>WiFi功能切换</source>
        <translation>WLAN umschalten</translation>
    </message>
    <message>
        <source>上升</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>下降</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>安全门</source>
        <translation>Schutztür</translation>
    </message>
    <message>
        <source>场镜检测0</source>
        <translation>Feldlinsensensor 0</translation>
    </message>
    <message>
        <source>场镜检测1</source>
        <translation>Feldlinsensensor 1</translation>
    </message>
    <message>
        <source>安全门自复位</source>
        <translation>Schutztür-Selbstrückstellung</translation>
    </message>
    <message>
        <source>软件就绪</source>
        <translation>Software bereit</translation>
    </message>
    <message>
        <source>加工状态</source>
        <translation>Markierstatus</translation>
    </message>
    <message>
        <source>故障状态</source>
        <translation>Störungszustand</translation>
    </message>
    <message>
        <source>安全门屏蔽</source>
        <translation>Schutztür überbrücken</translation>
    </message>
    <message>
        <source>安全门互锁信号</source>
        <translation>Schutztür-Verriegelung</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>IO信号</source>
        <translation>IO-Signal</translation>
    </message>
    <message>
        <source>状态灯</source>
        <translation>Statusleuchte</translation>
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
        <source>输入信号</source>
        <translation>Eingänge</translation>
    </message>
    <message>
        <source>反相</source>
        <translation>Invertieren</translation>
    </message>
    <message>
        <source>输出信号</source>
        <translation>Ausgänge</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>Initialisierung</translation>
    </message>
    <message>
        <source>空闲</source>
        <translation>Leerlauf</translation>
    </message>
    <message>
        <source>数据解析</source>
        <translation>Daten lesen</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>加工</source>
        <translation>Markieren</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>休眠</source>
        <translation>Ruhezustand</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Störung</translation>
    </message>
    <message>
        <source>灯光</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>闪烁间隔（ms）</source>
        <translation>Blinkintervall (ms)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>PowerMapping</name>
    <message>
        <source>功率映射</source>
        <translation>Leistungszuordnung</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Leistung (%)</translation>
    </message>
    <message>
        <source>实际比例(%)</source>
        <translation>Tatsächliches Verhältnis (%)</translation>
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
        <source>保存失败</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>功率 %1% 的实际比例</source>
        <translation>Tatsächliches Verhältnis bei %1 % Leistung</translation>
    </message>
</context>
<context>
    <name>ProjectOpening</name>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>无法打开工程 %1：%2</source>
        <translation>Projekt %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>……共%1个对象</source>
        <translation>… insgesamt %1 Objekte</translation>
    </message>
    <message>
        <source>第%1个对象：%2</source>
        <translation>Objekt %1: %2</translation>
    </message>
    <message>
        <source>工程 %1 中找不到以下对象的源文件，这些对象不显示，也不能标刻或预览：</source>
        <translation>Im Projekt %1 fehlen die Quelldateien der folgenden Objekte; diese Objekte werden nicht angezeigt und können weder markiert noch in der Vorschau gezeigt werden:</translation>
    </message>
    <message>
        <source>这些对象仍保留在工程中，保存时会一并保存。请重新导入这些文件，或删除这些对象。</source>
        <translation>Diese Objekte bleiben im Projekt und werden mit ihm gespeichert. Importieren Sie diese Dateien erneut oder löschen Sie diese Objekte.</translation>
    </message>
</context>
<context>
    <name>ProjectSaving</name>
    <message>
        <source>另存为</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>文件 %1 已存在。是否替换？</source>
        <translation>Die Datei %1 ist bereits vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>工程文件 %1 在打开或上次保存之后已被其他程序修改。保存将覆盖那些修改。是否仍然保存？</source>
        <translation>Die Projektdatei %1 wurde nach dem Öffnen oder letzten Speichern von einem anderen Programm geändert. Beim Speichern werden diese Änderungen überschrieben. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>工程保存失败</source>
        <translation>Das Projekt konnte nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>导出当天日志</source>
        <translation>Heutiges Protokoll exportieren</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
</context>
<context>
    <name>Quick3DOperationBar</name>
    <message>
        <source>保存当前项目</source>
        <translation>Aktuelles Projekt speichern</translation>
    </message>
    <message>
        <source>将当前项目另存为新文件</source>
        <translation>Aktuelles Projekt als neue Datei speichern</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>切换到正常渲染模式</source>
        <translation>Normale Darstellung</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Umriss</translation>
    </message>
    <message>
        <source>仅显示模型外框</source>
        <translation>Nur Modellumriss anzeigen</translation>
    </message>
    <message>
        <source>点云</source>
        <translation>Punktwolke</translation>
    </message>
    <message>
        <source>切换到点云显示模式</source>
        <translation>Als Punktwolke anzeigen</translation>
    </message>
    <message>
        <source>切换到后视图</source>
        <translation>Ansicht hinten</translation>
    </message>
    <message>
        <source>切换到前视图</source>
        <translation>Ansicht vorne</translation>
    </message>
    <message>
        <source>切换到左视图</source>
        <translation>Ansicht links</translation>
    </message>
    <message>
        <source>切换到右视图</source>
        <translation>Ansicht rechts</translation>
    </message>
    <message>
        <source>切换到上视图</source>
        <translation>Ansicht oben</translation>
    </message>
    <message>
        <source>切换到底视图</source>
        <translation>Ansicht unten</translation>
    </message>
    <message>
        <source>显示/隐藏网格</source>
        <translation>Raster ein-/ausblenden</translation>
    </message>
    <message>
        <source>进入移动模式</source>
        <translation>Verschiebemodus</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>步距</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Winkel</translation>
    </message>
</context>
<context>
    <name>Relief3D</name>
    <message>
        <source>3D浮雕</source>
        <translation>3D-Relief</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Einseitige Füllung</translation>
    </message>
    <message>
        <source>图片文件 (*.jpg *.jpeg *.png *.bmp *.tiff *.dxf *.cad *.svg *.plt)</source>
        <translation>Bilddateien (*.jpg *.jpeg *.png *.bmp *.tiff *.dxf *.cad *.svg *.plt)</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.obj *.glb *.ply)</source>
        <translation>3D-Modelldateien (*.stl *.obj *.glb *.ply)</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>打开浮雕文件</source>
        <translation>Reliefdatei öffnen</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>不支持的文件格式：%1</source>
        <translation>Nicht unterstütztes Dateiformat: %1</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>无法保存工程文件：%1</source>
        <translation>Projektdatei kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>另存为浮雕工程</source>
        <translation>Reliefprojekt speichern unter</translation>
    </message>
    <message>
        <source>浮雕工程文件 (*.reliefproj)</source>
        <translation>Reliefprojektdateien (*.reliefproj)</translation>
    </message>
    <message>
        <source>打开浮雕工程</source>
        <translation>Reliefprojekt öffnen</translation>
    </message>
    <message>
        <source>无法打开工程文件：%1</source>
        <translation>Projektdatei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>工程文件格式错误</source>
        <translation>Die Projektdatei hat ein falsches Format</translation>
    </message>
    <message>
        <source>浮雕文件不存在：
%1

是否继续加载工程？（参数将保留，但无法显示模型/图片）</source>
        <translation>Die Reliefdatei existiert nicht:
%1

Projekt trotzdem laden? (Die Parameter bleiben erhalten, aber Modell bzw. Bild können nicht angezeigt werden)</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Faser</translation>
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
        <translation>Blaulicht</translation>
    </message>
    <message>
        <source>CO2(二氧化碳)</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>外部光源</source>
        <translation>Externe Quelle</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Senden der Daten fehlgeschlagen</translation>
    </message>
    <message>
        <source>请先检查设备连接!</source>
        <translation>Prüfen Sie zuerst die Geräteverbindung!</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Laserdaten werden erzeugt</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Laserdaten werden gesendet</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Verbindung zum Netzwerk wird hergestellt, bitte warten...</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Netzwerk neu verbunden, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>正在标刻...</source>
        <translation>Markierung läuft...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Vorschau läuft</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>浮雕工程：</source>
        <translation>Reliefprojekt:</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>浮雕文件：</source>
        <translation>Reliefdatei:</translation>
    </message>
    <message>
        <source>纹理图像</source>
        <translation>Texturbild</translation>
    </message>
    <message>
        <source>移动z轴(mm)</source>
        <translation>Z-Achse verfahren (mm)</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>对象属性</source>
        <translation>Objekteigenschaften</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Laserquelle</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>层数</source>
        <translation>Schichten</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Füllart</translation>
    </message>
    <message>
        <source>图像宽度(mm)</source>
        <translation>Bildbreite (mm)</translation>
    </message>
    <message>
        <source>图像高度(mm)</source>
        <translation>Bildhöhe (mm)</translation>
    </message>
    <message>
        <source>步进深度(mm)</source>
        <translation>Schritttiefe (mm)</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>Durchgänge pro Schicht</translation>
    </message>
    <message>
        <source>步进填充角度</source>
        <translation>Schrittwinkel der Füllung</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>上下边距(mm)</source>
        <translation>Rand oben/unten (mm)</translation>
    </message>
    <message>
        <source>左右边距(mm)</source>
        <translation>Rand links/rechts (mm)</translation>
    </message>
    <message>
        <source>标刻参数</source>
        <translation>Markierparameter</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenz (kHz)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Leistung (%)</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Geschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Pulsbreite</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>模型缩放倍数</source>
        <translation>Modellskalierung</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>标刻</source>
        <translation>Markieren</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>对焦</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>模型最长边 %1 mm，已按比例 %2 缩放到 %3 mm；如需原尺寸，请把模型比例改为 1</source>
        <translation>Die längste Seite des Modells (%1 mm) wurde mit %2 auf %3 mm skaliert; für die Originalgröße den Modellmaßstab auf 1 setzen</translation>
    </message>
    <message>
        <source>请先加载模型或图像</source>
        <translation>Bitte zuerst ein Modell oder Bild laden</translation>
    </message>
    <message>
        <source>请先加载图像</source>
        <translation>Bitte zuerst ein Bild laden</translation>
    </message>
    <message>
        <source>数据生成失败</source>
        <translation>Erzeugen der Daten fehlgeschlagen</translation>
    </message>
    <message>
        <source>（控制器未上报Z轴最小、最大坐标 $M210/$M211，按 %1 mm 计）</source>
        <translation> (die Steuerung meldet keine minimale und maximale Z-Achsen-Koordinate $M210/$M211; es werden %1 mm angenommen)</translation>
    </message>
    <message>
        <source>%1 为 %2，但控制器未上报Z轴导程或每转脉冲数（%3），无法换算为Z轴的移动</source>
        <translation>%1 ist %2, aber die Steuerung meldet keine Steigung und keine Impulse pro Umdrehung der Z-Achse (%3); der Wert lässt sich nicht in eine Z-Bewegung umrechnen</translation>
    </message>
    <message>
        <source>%1 为 %2：%3 次层间下降共 %4 mm，超过Z轴行程 %5 mm</source>
        <translation>%1 ist %2: %3 Absenkungen zwischen den Schichten ergeben %4 mm, mehr als der Z-Achsen-Verfahrweg von %5 mm</translation>
    </message>
    <message>
        <source>无法保存浮雕快照 %1</source>
        <translation>Der Relief-Schnappschuss %1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>无法打开图片 %1：%2</source>
        <translation>Das Bild %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>未能生成模型的浮雕图像：%1</source>
        <translation>Das Reliefbild des Modells konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>无法读取图片 %1：%2</source>
        <translation>Das Bild %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1：控制器的脉宽表中没有 %2 ns（可选：%3 ns）</source>
        <translation>%1: Die Pulsbreitentabelle der Steuerung enthält keine %2 ns (verfügbar: %3 ns)</translation>
    </message>
    <message>
        <source>%1为 %2、%3为 %4 mm、%5为 %6 时，Z轴共下降 %7 mm（%8 次层间下降），超过Z轴行程 %9 mm</source>
        <translation>Bei %1 %2, %3 %4 mm und %5 %6 senkt sich die Z-Achse um insgesamt %7 mm (%8 Absenkungen zwischen den Schichten), mehr als ihr Verfahrweg von %9 mm</translation>
    </message>
    <message>
        <source>（该图片的灰度范围实际分为 %1 层）</source>
        <translation> (die Graustufen dieses Bildes ergeben tatsächlich %1 Schichten)</translation>
    </message>
</context>
<context>
    <name>RollerAxis</name>
    <message>
        <source>滚轴</source>
        <translation>Walze</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Laufrichtung</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>电机摆向</source>
        <translation>Motorrichtung</translation>
    </message>
    <message>
        <source>横着放</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>竖着放</source>
        <translation>Hochformat</translation>
    </message>
</context>
<context>
    <name>ShortcutToolbar</name>
    <message>
        <source>新建</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Speichern unter</translation>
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
        <source>复制</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>群组</source>
        <translation>Gruppieren</translation>
    </message>
    <message>
        <source>解散</source>
        <translation>Gruppe auflösen</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Kombinieren</translation>
    </message>
    <message>
        <source>分离</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Ausrichten</translation>
    </message>
    <message>
        <source>垂直分布</source>
        <translation>Vertikal verteilen</translation>
    </message>
    <message>
        <source>水平分布</source>
        <translation>Horizontal verteilen</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>手动更新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>裁剪图像</source>
        <translation>Bild zuschneiden</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Links ausrichten</translation>
    </message>
    <message>
        <source>水平中心对齐</source>
        <translation>Horizontal zentriert ausrichten</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Rechts ausrichten</translation>
    </message>
    <message>
        <source>上对齐</source>
        <translation>Oben ausrichten</translation>
    </message>
    <message>
        <source>垂直中心对齐</source>
        <translation>Vertikal zentriert ausrichten</translation>
    </message>
    <message>
        <source>下对齐</source>
        <translation>Unten ausrichten</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>垂直间距分布</source>
        <translation>Vertikale Abstände verteilen</translation>
    </message>
    <message>
        <source>垂直中心分布</source>
        <translation>Vertikale Mitten verteilen</translation>
    </message>
    <message>
        <source>水平间距分布</source>
        <translation>Horizontale Abstände verteilen</translation>
    </message>
    <message>
        <source>水平中心分布</source>
        <translation>Horizontale Mitten verteilen</translation>
    </message>
    <message>
        <source>打开工程</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>工程已成功打开</source>
        <translation>Projekt geöffnet</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>无法打开工程文件</source>
        <translation>Die Projektdatei kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>SpotResultWindow</name>
    <message>
        <source>红蓝光点检测结果</source>
        <translation>Erkennungsergebnis roter/blauer Lichtpunkt</translation>
    </message>
    <message>
        <source>注：图像已缩放以适应屏幕显示</source>
        <translation>Hinweis: Das Bild wurde an die Bildschirmgröße angepasst</translation>
    </message>
    <message>
        <source>红蓝点间距: %1 像素</source>
        <translation>Abstand roter/blauer Punkt: %1 Pixel</translation>
    </message>
</context>
<context>
    <name>SystemSettingWidget</name>
    <message>
        <source>打码完成后自动更新数据</source>
        <translation>Daten nach jedem Markieren aktualisieren</translation>
    </message>
    <message>
        <source>自动发送数据</source>
        <translation>Daten automatisch senden</translation>
    </message>
    <message>
        <source>发送数据后不自动打标</source>
        <translation>Nach dem Senden nicht automatisch markieren</translation>
    </message>
    <message>
        <source>红光连续模式</source>
        <translation>Rotlicht kontinuierlich</translation>
    </message>
    <message>
        <source>旋转轴预览单线模式</source>
        <translation>Drehachsenvorschau als Einzellinie</translation>
    </message>
    <message>
        <source>显示轮廓</source>
        <translation>Konturen anzeigen</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Raster anzeigen</translation>
    </message>
    <message>
        <source>显示辅助线</source>
        <translation>Hilfslinien anzeigen</translation>
    </message>
    <message>
        <source>关闭自动弹出对象属性框</source>
        <translation>Objekteigenschaften nicht automatisch öffnen</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Systemeinstellungen</translation>
    </message>
</context>
<context>
    <name>TextElementsWidget</name>
    <message>
        <source>年</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>时</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>开始打码重置流水号数</source>
        <translation>Seriennummer beim Start zurücksetzen</translation>
    </message>
    <message>
        <source>最小序号</source>
        <translation>Niedrigste Nummer</translation>
    </message>
    <message>
        <source>最大序号</source>
        <translation>Höchste Nummer</translation>
    </message>
    <message>
        <source>当前序号</source>
        <translation>Aktuelle Nummer</translation>
    </message>
    <message>
        <source>序号步进</source>
        <translation>Nummernschritt</translation>
    </message>
    <message>
        <source>序号位数</source>
        <translation>Stellen</translation>
    </message>
    <message>
        <source>补位序号</source>
        <translation>Mit Nullen auffüllen</translation>
    </message>
    <message>
        <source>序号打印次数</source>
        <translation>Markierungen pro Nummer</translation>
    </message>
    <message>
        <source>当前流水号数</source>
        <translation>Aktueller Seriennummernzähler</translation>
    </message>
    <message>
        <source>序号转化为进制</source>
        <translation>Zahlenbasis</translation>
    </message>
    <message>
        <source>将前置0去除(0043-&gt;43)</source>
        <translation>Führende Nullen entfernen (0043-&gt;43)</translation>
    </message>
    <message>
        <source>达到最小或最大后自动循环</source>
        <translation>Bei Minimum oder Maximum von vorn beginnen</translation>
    </message>
    <message>
        <source>开启切刀信号输出(打标完成后将启动输出，信号输出时长和延时输出时间可在IO页面配置)</source>
        <translation>Schneidsignal ausgeben (nach dem Markieren; Dauer und Verzögerung auf der IO-Seite einstellen)</translation>
    </message>
    <message>
        <source>每隔几个输出一次</source>
        <translation>Alle n ausgeben</translation>
    </message>
    <message>
        <source>提前输出几个</source>
        <translation>n früher ausgeben</translation>
    </message>
    <message>
        <source>延后输出几个</source>
        <translation>n später ausgeben</translation>
    </message>
    <message>
        <source>结束系列号提前：</source>
        <translation>Serie vorzeitig beenden:</translation>
    </message>
    <message>
        <source>比如：隔5提前一个，将在第4,9,14...输出信号；隔5延后 1个，将在第6,11,16...输出信号</source>
        <translation>Beispiel: alle 5, eins früher, gibt das Signal bei 4, 9, 14...; alle 5, eins später, bei 6, 11, 16...</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>分隔符</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>现有格式列表</source>
        <translation>Formate</translation>
    </message>
    <message>
        <source>年-偏移</source>
        <translation>Jahr - Versatz</translation>
    </message>
    <message>
        <source>月-偏移</source>
        <translation>Monat - Versatz</translation>
    </message>
    <message>
        <source>日-偏移</source>
        <translation>Tag - Versatz</translation>
    </message>
    <message>
        <source>小时-偏移</source>
        <translation>Stunde - Versatz</translation>
    </message>
    <message>
        <source>分钟-偏移</source>
        <translation>Minute - Versatz</translation>
    </message>
    <message>
        <source>秒-偏移</source>
        <translation>Sekunde - Versatz</translation>
    </message>
    <message>
        <source>使用自定义映射表</source>
        <translation>Eigene Zuordnungstabelle verwenden</translation>
    </message>
    <message>
        <source>设置自定义对应映射表</source>
        <translation>Eigene Zuordnungstabelle festlegen</translation>
    </message>
    <message>
        <source>以生产当天日期(可变)</source>
        <translation>Produktionsdatum (veränderlich)</translation>
    </message>
    <message>
        <source>以设置当前日期(不变)</source>
        <translation>Jetzt gesetztes Datum (fest)</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>自定义日期</source>
        <translation>Eigenes Datum</translation>
    </message>
    <message>
        <source>启用循环</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>文件路径:</source>
        <translation>Dateipfad:</translation>
    </message>
    <message>
        <source>当前行</source>
        <translation>Aktuelle Zeile</translation>
    </message>
    <message>
        <source>从第0行开始</source>
        <translation>Bei Zeile 0 beginnen</translation>
    </message>
    <message>
        <source>当前列</source>
        <translation>Aktuelle Spalte</translation>
    </message>
    <message>
        <source>从第0列开始</source>
        <translation>Bei Spalte 0 beginnen</translation>
    </message>
    <message>
        <source>开始打码重置</source>
        <translation>Beim Start zurücksetzen</translation>
    </message>
    <message>
        <source>重复次数</source>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <source>当前重复</source>
        <translation>Aktuelle Wiederholung</translation>
    </message>
    <message>
        <source>内容：</source>
        <translation>Inhalt:</translation>
    </message>
    <message>
        <source>目前行</source>
        <translation>Aktuelle Zeile</translation>
    </message>
    <message>
        <source>索引</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Fester Text</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>网络通讯</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>确定(O)</source>
        <translation>OK (O)</translation>
    </message>
    <message>
        <source>取消(C)</source>
        <translation>Abbrechen (C)</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>变量文本</source>
        <translation>Variabler Text</translation>
    </message>
    <message>
        <source>请先打开一个数据文件。</source>
        <translation>Öffnen Sie zuerst eine Datendatei.</translation>
    </message>
    <message>
        <source>最小序号 %1 大于最大序号 %2</source>
        <translation>Die niedrigste Nummer %1 ist größer als die höchste Nummer %2</translation>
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
        <translation>Datei</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>添加对象</source>
        <translation>Objekt hinzufügen</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Hilfe</translation>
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
        <translation>Füllung</translation>
    </message>
    <message>
        <source>系统参数</source>
        <translation>Systemparameter</translation>
    </message>
    <message>
        <source>显隐对象列表栏</source>
        <translation>Objektliste ein-/ausblenden</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>窗口缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>平移</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Einfügen</translation>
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
        <source>分离对象</source>
        <translation>Objekt trennen</translation>
    </message>
    <message>
        <source>群组</source>
        <translation>Gruppieren</translation>
    </message>
    <message>
        <source>分离群组</source>
        <translation>Gruppierung aufheben</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>原始大小</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>显示标尺</source>
        <translation>Lineal anzeigen</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Raster anzeigen</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polylinie</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Abgerundetes Rechteck</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Fester Text</translation>
    </message>
    <message>
        <source>位图</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>矢量图</source>
        <translation>Vektorbild</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>2D-Code</translation>
    </message>
    <message>
        <source>组合对象</source>
        <translation>Objekte kombinieren</translation>
    </message>
    <message>
        <source>矩阵</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>对齐方式</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>网络通讯</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>串口通信</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>喷码参数</source>
        <translation>Codierparameter</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Systemeinstellungen</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>功率映射</source>
        <translation>Leistungszuordnung</translation>
    </message>
    <message>
        <source>CO2-预电离</source>
        <translation>CO2 - Vorionisierung</translation>
    </message>
    <message>
        <source>YAG-信号反向，PWM反向</source>
        <translation>YAG - Signal invertiert, PWM invertiert</translation>
    </message>
    <message>
        <source>FIBER,激光器报警引脚配置</source>
        <translation>FIBER - Laser-Alarm-Pins</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>葡萄牙</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>西班牙</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>sda</source>
        <translation>sda</translation>
    </message>
    <message>
        <source>显示辅助线</source>
        <translation>Hilfslinien anzeigen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>升级固件</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>设备配置</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>矫正</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>激光器</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>材料测试</source>
        <translation>Materialtest</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>材料库</source>
        <translation>Materialbibliothek</translation>
    </message>
    <message>
        <source>导出日志</source>
        <translation>Protokolle exportieren</translation>
    </message>
    <message>
        <source>矫正偏移</source>
        <translation>Versatzkorrektur</translation>
    </message>
    <message>
        <source>流水线移动...</source>
        <translation>Förderband läuft...</translation>
    </message>
    <message>
        <source>标刻设置</source>
        <translation>Markiereinstellungen</translation>
    </message>
    <message>
        <source>对象列表</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>发送预览数据</source>
        <translation>Vorschaudaten senden</translation>
    </message>
    <message>
        <source>预览(F1)</source>
        <translation>Vorschau (F1)</translation>
    </message>
    <message>
        <source>生成加工数据</source>
        <translation>Arbeitsdaten erzeugen</translation>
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
        <translation>Stopp</translation>
    </message>
    <message>
        <source>没有对象被选取</source>
        <translation>Kein Objekt ausgewählt</translation>
    </message>
    <message>
        <source>坐标</source>
        <translation>Koordinaten</translation>
    </message>
    <message>
        <source>网格:关</source>
        <translation>Raster: aus</translation>
    </message>
    <message>
        <source>辅助线:关</source>
        <translation>Hilfslinie: aus</translation>
    </message>
    <message>
        <source>网格: 开</source>
        <translation>Raster: ein</translation>
    </message>
    <message>
        <source>网格: 关</source>
        <translation>Raster: aus</translation>
    </message>
    <message>
        <source>辅助线: 开</source>
        <translation>Hilfslinie: ein</translation>
    </message>
    <message>
        <source>辅助线: 关</source>
        <translation>Hilfslinie: aus</translation>
    </message>
    <message>
        <source>对象被选取</source>
        <translation>Objekt ausgewählt</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>语言切换</source>
        <translation>Sprache wechseln</translation>
    </message>
    <message>
        <source>确定要切换到 %1 吗？
应用将在重启后使用新语言。</source>
        <translation>Zu %1 wechseln?
Die Anwendung verwendet die neue Sprache nach einem Neustart.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>重启应用</source>
        <translation>Anwendung neu starten</translation>
    </message>
    <message>
        <source>语言设置已保存。请重启应用使更改生效。</source>
        <translation>Die Spracheinstellung ist gespeichert. Starten Sie die Anwendung neu, um sie zu übernehmen.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>Der Laser ist nicht verbunden; prüfen Sie ihn und versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>矫正偏移设置</source>
        <translation>Versatzkorrektur</translation>
    </message>
    <message>
        <source>毫米 (mm)</source>
        <translation>Millimeter (mm)</translation>
    </message>
    <message>
        <source>像素 (px)</source>
        <translation>Pixel (px)</translation>
    </message>
    <message>
        <source>X 方向偏移:</source>
        <translation>X-Versatz:</translation>
    </message>
    <message>
        <source>Y 方向偏移:</source>
        <translation>Y-Versatz:</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>测试图形未发送</source>
        <translation>Testmuster nicht gesendet</translation>
    </message>
    <message>
        <source>“%1”未发送：与设备的数据连接已断开，重新连接 4 秒后仍未恢复。
请检查设备的连接后再试。</source>
        <translation>„%1“ wurde nicht gesendet: Die Datenverbindung zum Gerät ist getrennt und war 4 Sekunden nach dem erneuten Verbinden nicht wiederhergestellt.
Prüfen Sie die Verbindung des Geräts und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>81个圆</source>
        <translation>81 Kreise</translation>
    </message>
    <message>
        <source>9个圆</source>
        <translation>9 Kreise</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenz (kHz)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>X 方向偏移</source>
        <translation>X-Versatz</translation>
    </message>
    <message>
        <source>Y 方向偏移</source>
        <translation>Y-Versatz</translation>
    </message>
</context>
<context>
    <name>TopPropertyBar</name>
    <message>
        <source>填充</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>阵列</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>轮廓</source>
        <translation>Umriss</translation>
    </message>
    <message>
        <source>视觉对焦</source>
        <translation>Kamerafokus</translation>
    </message>
    <message>
        <source>检测失败</source>
        <translation>Erkennung fehlgeschlagen</translation>
    </message>
    <message>
        <source>未能检测到红蓝光点</source>
        <translation>Roter und blauer Lichtpunkt wurden nicht erkannt</translation>
    </message>
    <message>
        <source>当前厚度值不能小于0</source>
        <translation>Die aktuelle Dicke darf nicht kleiner als 0 sein</translation>
    </message>
    <message>
        <source>没有识别到两个点</source>
        <translation>Es wurden keine zwei Punkte erkannt</translation>
    </message>
</context>
<context>
    <name>UnsavedProject</name>
    <message>
        <source>保存更改</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>当前工程有未保存的更改，是否保存？</source>
        <translation>Das aktuelle Projekt enthält ungespeicherte Änderungen. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>UserInfoPopup</name>
    <message>
        <source>账户：</source>
        <translation>Konto:</translation>
    </message>
    <message>
        <source>昵称：</source>
        <translation>Anzeigename:</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>账户：%1</source>
        <translation>Konto: %1</translation>
    </message>
    <message>
        <source>昵称：%1</source>
        <translation>Anzeigename: %1</translation>
    </message>
    <message>
        <source>邮箱：%1</source>
        <translation>E-Mail: %1</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Nicht gesetzt</translation>
    </message>
</context>
<context>
    <name>VarTextDataCache</name>
    <message>
        <source>文件 %1 不存在</source>
        <translation>Die Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>文件 %1 不是文本、CSV 或 XLSX 文件</source>
        <translation>Die Datei %1 ist keine Text-, CSV- oder XLSX-Datei.</translation>
    </message>
    <message>
        <source>无法读取文件 %1：%2</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>VariableTextWidget</name>
    <message>
        <source>增加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>前移</source>
        <translation>Nach vorne</translation>
    </message>
    <message>
        <source>后移</source>
        <translation>Nach hinten</translation>
    </message>
    <message>
        <source>换行</source>
        <translation>Neue Zeile</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>阵列</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>时间:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>固定文本:</source>
        <translation>Fester Text:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>日期:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>文件读取:</source>
        <translation>Aus Datei:</translation>
    </message>
    <message>
        <source>随机码:</source>
        <translation>Zufallscode:</translation>
    </message>
    <message>
        <source>系统变量:</source>
        <translation>Systemvariable:</translation>
    </message>
    <message>
        <source>跳变:</source>
        <translation>Sprung:</translation>
    </message>
    <message>
        <source>网络变量:</source>
        <translation>Netzwerkvariable:</translation>
    </message>
    <message>
        <source>扫描码:</source>
        <translation>Gescannter Code:</translation>
    </message>
    <message>
        <source>TCP变量:</source>
        <translation>TCP-Variable:</translation>
    </message>
    <message>
        <source>自定义输入:</source>
        <translation>Eigene Eingabe:</translation>
    </message>
    <message>
        <source>HTTP变量:</source>
        <translation>HTTP-Variable:</translation>
    </message>
    <message>
        <source>未知类型:</source>
        <translation>Unbekannter Typ:</translation>
    </message>
</context>
<context>
    <name>VisionConfig</name>
    <message>
        <source>视觉配置</source>
        <translation>Kameraeinstellungen</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>图像分辨率</source>
        <translation>Bildauflösung</translation>
    </message>
    <message>
        <source>相机曝光</source>
        <translation>Kamerabelichtung</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Zusatzlicht</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>测试灯光</source>
        <translation>Beleuchtung testen</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>无可用相机设备</source>
        <translation>Keine Kamera verfügbar</translation>
    </message>
</context>
<context>
    <name>VisualAutoFocus</name>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>红点检测调试窗口</source>
        <translation>Rotpunkterkennung (Debug)</translation>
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
        <translation>WLAN-Einstellungen</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>AP模式</source>
        <translation>AP-Modus</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>SSID和密码不能包含“:”或控制字符</source>
        <translation>SSID und Passwort dürfen weder &quot;:&quot; noch Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>WiFi配置未发送</source>
        <translation>Die WLAN-Einstellungen wurden nicht gesendet</translation>
    </message>
    <message>
        <source>未连接控制器，请先连接设备</source>
        <translation>Kein Controller verbunden. Bitte zuerst ein Gerät verbinden</translation>
    </message>
    <message>
        <source>SSID不能为空</source>
        <translation>Die SSID darf nicht leer sein</translation>
    </message>
</context>
<context>
    <name>ZAxisWidget</name>
    <message>
        <source>Z轴</source>
        <translation>Z-Achse</translation>
    </message>
    <message>
        <source>待机使能</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Laufrichtung</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>回零使能</source>
        <translation>Referenzfahrt</translation>
    </message>
    <message>
        <source>激光测距</source>
        <translation>Laser-Abstandssensor</translation>
    </message>
    <message>
        <source>回零反转</source>
        <translation>Referenzfahrt umkehren</translation>
    </message>
</context>
<context>
    <name>stl3DModelWidget</name>
    <message>
        <source>光纤</source>
        <translation>Faser</translation>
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
        <translation>Blaulicht</translation>
    </message>
    <message>
        <source>CO2(二氧化碳)</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>外部光源</source>
        <translation>Externe Quelle</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>3D内雕</source>
        <translation>3D-Innengravur</translation>
    </message>
    <message>
        <source>打开3D文件</source>
        <translation>3D-Datei öffnen</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.obj *.glb *.ply);;所有文件 (*)</source>
        <translation>3D-Modelldateien (*.stl *.obj *.glb *.ply);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>正在提取轮廓</source>
        <translation>Konturen werden extrahiert</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Senden der Daten fehlgeschlagen</translation>
    </message>
    <message>
        <source>没有提取到轮廓</source>
        <translation>Es wurden keine Konturen extrahiert</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Laserdaten werden erzeugt</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Laserdaten werden gesendet</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Verbindung zum Netzwerk wird hergestellt, bitte warten...</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Netzwerk neu verbunden, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>正在标刻...</source>
        <translation>Markierung läuft...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Vorschau läuft</translation>
    </message>
    <message>
        <source>数据生成失败</source>
        <translation>Erzeugen der Daten fehlgeschlagen</translation>
    </message>
    <message>
        <source>订单详情</source>
        <translation>Auftragsdetails</translation>
    </message>
    <message>
        <source>字段</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>订单ID</source>
        <translation>Auftrags-ID</translation>
    </message>
    <message>
        <source>订单编号</source>
        <translation>Auftragsnummer</translation>
    </message>
    <message>
        <source>支付用户</source>
        <translation>Bezahlt von</translation>
    </message>
    <message>
        <source>支付状态</source>
        <translation>Zahlungsstatus</translation>
    </message>
    <message>
        <source>支付方式</source>
        <translation>Zahlungsart</translation>
    </message>
    <message>
        <source>已上传%1张图片</source>
        <translation>%1 Bilder hochgeladen</translation>
    </message>
    <message>
        <source>已生成%1张图片</source>
        <translation>%1 Bilder erzeugt</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>组%1 → 文件%2 : %3</source>
        <translation>Gruppe %1 → Datei %2: %3</translation>
    </message>
    <message>
        <source>无上传图片</source>
        <translation>Kein hochgeladenes Bild</translation>
    </message>
    <message>
        <source>下载当前选中图片</source>
        <translation>Ausgewähltes Bild herunterladen</translation>
    </message>
    <message>
        <source>无生成图片</source>
        <translation>Kein erzeugtes Bild</translation>
    </message>
    <message>
        <source>没有可下载的生成图片！</source>
        <translation>Kein erzeugtes Bild zum Herunterladen!</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.bmp)</source>
        <translation>Bilder (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>保存图片失败！</source>
        <translation>Das Bild konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>图片已保存至: %1</source>
        <translation>Bild gespeichert unter: %1</translation>
    </message>
    <message>
        <source>订单列表</source>
        <translation>Auftragsliste</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>页码:</source>
        <translation>Seite:</translation>
    </message>
    <message>
        <source>每页条数:</source>
        <translation>Pro Seite:</translation>
    </message>
    <message>
        <source>开始时间:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>结束时间:</source>
        <translation>Endzeit:</translation>
    </message>
    <message>
        <source>第 %1 页 / %2 条</source>
        <translation>Seite %1 / %2 Aufträge</translation>
    </message>
    <message>
        <source>支付金额（元）</source>
        <translation>Betrag (CNY)</translation>
    </message>
    <message>
        <source>用户ID</source>
        <translation>Benutzer-ID</translation>
    </message>
    <message>
        <source>更新时间</source>
        <translation>Aktualisiert</translation>
    </message>
    <message>
        <source>图片转2.5D图像</source>
        <translation>Bild in 2.5D-Bild umwandeln</translation>
    </message>
    <message>
        <source>3D内雕打标入口</source>
        <translation>3D-Innengravur</translation>
    </message>
    <message>
        <source>用户登录</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>请输入登录账号</source>
        <translation>Konto eingeben</translation>
    </message>
    <message>
        <source>请输入登录密码</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>记住我</source>
        <translation>Angemeldet bleiben</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Passwort vergessen</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>用户注册</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>账号：</source>
        <translation>Konto:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>请输入注册账号（唯一）</source>
        <translation>Kontoname eingeben (eindeutig)</translation>
    </message>
    <message>
        <source>请输入注册密码</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>请确认注册密码</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>请输入昵称（可选）</source>
        <translation>Anzeigename (optional)</translation>
    </message>
    <message>
        <source>请输入手机号（可选）</source>
        <translation>Telefonnummer (optional)</translation>
    </message>
    <message>
        <source>注册账号：</source>
        <translation>Konto:</translation>
    </message>
    <message>
        <source>注册密码：</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>Passwort bestätigen:</translation>
    </message>
    <message>
        <source>用户昵称：</source>
        <translation>Anzeigename:</translation>
    </message>
    <message>
        <source>手机号码：</source>
        <translation>Telefonnummer:</translation>
    </message>
    <message>
        <source>完成注册</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>已有账号，登录</source>
        <translation>Schon ein Konto? Anmelden</translation>
    </message>
    <message>
        <source>订单操作</source>
        <translation>Aufträge</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>创建订单</source>
        <translation>Auftrag anlegen</translation>
    </message>
    <message>
        <source>获取订单列表</source>
        <translation>Auftragsliste abrufen</translation>
    </message>
    <message>
        <source>上传进度：</source>
        <translation>Upload-Fortschritt:</translation>
    </message>
    <message>
        <source>支付二维码+文件下载</source>
        <translation>Zahlungs-QR-Code + Datei-Download</translation>
    </message>
    <message>
        <source>创建订单后自动填充，或手动输入已有订单ID</source>
        <translation>Wird nach dem Anlegen eines Auftrags ausgefüllt, oder geben Sie eine vorhandene Auftrags-ID ein</translation>
    </message>
    <message>
        <source>当前订单ID：</source>
        <translation>Aktuelle Auftrags-ID:</translation>
    </message>
    <message>
        <source>获取微信支付二维码</source>
        <translation>QR-Code für WeChat Pay abrufen</translation>
    </message>
    <message>
        <source>二维码区域</source>
        <translation>QR-Code-Bereich</translation>
    </message>
    <message>
        <source>接口调用日志</source>
        <translation>Anfrageprotokoll</translation>
    </message>
    <message>
        <source>弹窗查询：页码=%1 每页=%2 开始=%3 结束=%4</source>
        <translation>Abfrage: Seite=%1 pro Seite=%2 von=%3 bis=%4</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>账号、密码不能为空!</source>
        <translation>Konto und Passwort sind erforderlich!</translation>
    </message>
    <message>
        <source>发起请求：登录，账号：%1</source>
        <translation>Anfrage: Anmelden, Konto: %1</translation>
    </message>
    <message>
        <source>两次输入的密码不一致!</source>
        <translation>Die beiden Passwörter stimmen nicht überein!</translation>
    </message>
    <message>
        <source>发起请求：注册，账号：%1</source>
        <translation>Anfrage: Registrieren, Konto: %1</translation>
    </message>
    <message>
        <source>图片文件 (%1)</source>
        <translation>Bilddateien (%1)</translation>
    </message>
    <message>
        <source>选择的文件不是真实图片，请重新选择!</source>
        <translation>Die gewählte Datei ist kein Bild; wählen Sie eine andere!</translation>
    </message>
    <message>
        <source>已选择图片：%1</source>
        <translation>Bild gewählt: %1</translation>
    </message>
    <message>
        <source>发起请求：创建订单，支付金额：%1</source>
        <translation>Anfrage: Auftrag anlegen, Betrag: %1</translation>
    </message>
    <message>
        <source>订单ID不能为空!</source>
        <translation>Die Auftrags-ID ist leer!</translation>
    </message>
    <message>
        <source>发起请求：获取微信支付二维码，订单ID：%1</source>
        <translation>Anfrage: QR-Code für WeChat Pay, Auftrags-ID: %1</translation>
    </message>
    <message>
        <source>下载生成图片成功: %1</source>
        <translation>Erzeugtes Bild heruntergeladen: %1</translation>
    </message>
    <message>
        <source>接口 [%1] 调用失败：%2</source>
        <translation>Aufruf [%1] fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>=== 注册成功!可使用新账号登录 ===</source>
        <translation>=== Registriert! Melden Sie sich mit dem neuen Konto an ===</translation>
    </message>
    <message>
        <source>注册成功!请使用新账号登录~</source>
        <translation>Registriert! Melden Sie sich mit dem neuen Konto an</translation>
    </message>
    <message>
        <source>=== 订单详情获取成功 ===</source>
        <translation>=== Auftragsdetails empfangen ===</translation>
    </message>
    <message>
        <source>=== 订单列表获取成功，共%1条订单 ===</source>
        <translation>=== Auftragsliste empfangen: %1 Aufträge ===</translation>
    </message>
    <message>
        <source>=== 订单列表为空 ===</source>
        <translation>=== Die Auftragsliste ist leer ===</translation>
    </message>
    <message>
        <source>=== 微信支付二维码生成成功 ===</source>
        <translation>=== QR-Code für WeChat Pay erstellt ===</translation>
    </message>
    <message>
        <source>=== 登录成功 ===</source>
        <translation>=== Angemeldet ===</translation>
    </message>
    <message>
        <source>登录成功!</source>
        <translation>Angemeldet!</translation>
    </message>
    <message>
        <source>=== 登出成功 ===</source>
        <translation>=== Abgemeldet ===</translation>
    </message>
    <message>
        <source>登出成功!</source>
        <translation>Abgemeldet!</translation>
    </message>
    <message>
        <source>=== 订单创建成功，订单ID：%1 ===</source>
        <translation>=== Auftrag angelegt, Auftrags-ID: %1 ===</translation>
    </message>
    <message>
        <source>订单创建完成!</source>
        <translation>Auftrag angelegt!</translation>
    </message>
    <message>
        <source>未登录</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>内雕文件：</source>
        <translation>Innengravur-Datei:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Laserquelle</translation>
    </message>
    <message>
        <source>纹理图像</source>
        <translation>Texturbild</translation>
    </message>
    <message>
        <source>移动z轴(mm)</source>
        <translation>Z-Achse verfahren (mm)</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>图像转换</source>
        <translation>Bildumwandlung</translation>
    </message>
    <message>
        <source>图片转2.5D图</source>
        <translation>Bild zu 2.5D</translation>
    </message>
    <message>
        <source>标刻完成恢复轴位置</source>
        <translation>Achse nach dem Markieren zurückfahren</translation>
    </message>
    <message>
        <source>位移XYZ(mm)</source>
        <translation>Verschieben XYZ (mm)</translation>
    </message>
    <message>
        <source>等比缩放</source>
        <translation>Proportional skalieren</translation>
    </message>
    <message>
        <source>模型尺寸(mm)</source>
        <translation>Modellgröße (mm)</translation>
    </message>
    <message>
        <source>点云</source>
        <translation>Punktwolke</translation>
    </message>
    <message>
        <source>XY间距(mm)</source>
        <translation>XY-Abstand (mm)</translation>
    </message>
    <message>
        <source>XY最大间距(mm)</source>
        <translation>XY max. Abstand (mm)</translation>
    </message>
    <message>
        <source>Z间距(mm)</source>
        <translation>Z-Abstand (mm)</translation>
    </message>
    <message>
        <source>层数</source>
        <translation>Schichten</translation>
    </message>
    <message>
        <source>标刻次数</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>折射率：</source>
        <translation>Brechungsindex:</translation>
    </message>
    <message>
        <source>水晶</source>
        <translation>Kristall</translation>
    </message>
    <message>
        <source>尺寸XYZ(mm)</source>
        <translation>Größe XYZ (mm)</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>隐藏水晶显示</source>
        <translation>Kristall ausblenden</translation>
    </message>
    <message>
        <source>标刻</source>
        <translation>Markieren</translation>
    </message>
    <message>
        <source>轴深度(mm)</source>
        <translation>Achstiefe (mm)</translation>
    </message>
    <message>
        <source>校正深度(mm)</source>
        <translation>Tiefenkorrektur (mm)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenz (kHz)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Leistung (%)</translation>
    </message>
    <message>
        <source>打点延时</source>
        <translation>Punktverzögerung</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>对焦</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>请先检查设备连接!</source>
        <translation>Bitte zuerst die Geräteverbindung prüfen!</translation>
    </message>
    <message>
        <source>控制器未上报Z轴升降参数（%1），无法计算层间移动</source>
        <translation>Die Steuerung hat keine Z-Hubparameter gemeldet (%1); die Bewegungen zwischen den Schichten lassen sich nicht berechnen</translation>
    </message>
    <message>
        <source>请先加载模型</source>
        <translation>Bitte zuerst ein Modell laden</translation>
    </message>
    <message>
        <source>后视图</source>
        <translation>Rückansicht</translation>
    </message>
    <message>
        <source>前视图</source>
        <translation>Vorderansicht</translation>
    </message>
    <message>
        <source>左视图</source>
        <translation>Linksansicht</translation>
    </message>
    <message>
        <source>右视图</source>
        <translation>Rechtsansicht</translation>
    </message>
    <message>
        <source>底视图</source>
        <translation>Untenansicht</translation>
    </message>
    <message>
        <source>上视图</source>
        <translation>Draufsicht</translation>
    </message>
    <message>
        <source>标刻方向：%1</source>
        <translation>Markierrichtung: %1</translation>
    </message>
    <message>
        <source>按拖动后的视角倾斜切片，点击视图按钮恢复正视</source>
        <translation>schräg geschnitten entlang der gezogenen Ansicht; zum Geraderichten eine Ansichtstaste klicken</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
</context>
</TS>
