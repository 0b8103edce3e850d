<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Brenlow</name>
    <message>
        <source>文件不存在：%1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>上传图片格式不支持：%1（仅支持 %2）</source>
        <translation>Nicht unterstütztes Bildformat: %1 (nur %2 werden unterstützt)</translation>
    </message>
    <message>
        <source>文件打开失败：%1，原因：%2</source>
        <translation>Datei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>网络错误: </source>
        <translation>Netzwerkfehler: </translation>
    </message>
    <message>
        <source>JSON解析失败: </source>
        <translation>JSON-Antwort kann nicht gelesen werden: </translation>
    </message>
    <message>
        <source>响应不是JSON对象</source>
        <translation>Die Antwort ist kein JSON-Objekt</translation>
    </message>
    <message>
        <source>服务端未返回错误信息，原始响应：</source>
        <translation>Der Server hat keine Fehlermeldung geliefert; Rohantwort: </translation>
    </message>
    <message>
        <source>token失效，请重新登录</source>
        <translation>Ihre Sitzung ist abgelaufen, bitte melden Sie sich erneut an</translation>
    </message>
    <message>
        <source>网络错误：</source>
        <translation>Netzwerkfehler: </translation>
    </message>
</context>
<context>
    <name>BrenlowText</name>
    <message>
        <source>登录成功</source>
        <translation>Angemeldet</translation>
    </message>
    <message>
        <source>注册成功</source>
        <translation>Registriert</translation>
    </message>
    <message>
        <source>Token为空</source>
        <translation>Das Token ist leer</translation>
    </message>
    <message>
        <source>RSA公钥参数缺失</source>
        <translation>Die Parameter des öffentlichen RSA-Schlüssels fehlen</translation>
    </message>
    <message>
        <source>查无记录</source>
        <translation>Kein Eintrag gefunden</translation>
    </message>
    <message>
        <source>订单创建失败，未返回订单ID</source>
        <translation>Der Auftrag konnte nicht angelegt werden: Es wurde keine Auftrags-ID geliefert</translation>
    </message>
    <message>
        <source>支付二维码链接无效</source>
        <translation>Der Link des Zahlungs-QR-Codes ist ungültig</translation>
    </message>
    <message>
        <source>token验证失败</source>
        <translation>Token-Prüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>RSA公钥未初始化</source>
        <translation>Der öffentliche RSA-Schlüssel ist nicht eingerichtet</translation>
    </message>
    <message>
        <source>RSA公钥验证失败</source>
        <translation>Der öffentliche RSA-Schlüssel konnte nicht geprüft werden</translation>
    </message>
    <message>
        <source>参数缺失</source>
        <translation>Ein Parameter fehlt</translation>
    </message>
    <message>
        <source>订单ID缺失</source>
        <translation>Die Auftrags-ID fehlt</translation>
    </message>
    <message>
        <source>分页参数不合法</source>
        <translation>Die Seitenparameter sind ungültig</translation>
    </message>
    <message>
        <source>时间格式错误</source>
        <translation>Das Zeitformat ist falsch</translation>
    </message>
    <message>
        <source>支付金额格式非法</source>
        <translation>Der Zahlungsbetrag ist ungültig</translation>
    </message>
    <message>
        <source>未上传图片</source>
        <translation>Es wurde kein Bild hochgeladen</translation>
    </message>
    <message>
        <source>文件数据为空</source>
        <translation>Die Dateidaten sind leer</translation>
    </message>
    <message>
        <source>未找到接口处理器</source>
        <translation>Kein Handler für diese Anfrage</translation>
    </message>
    <message>
        <source>服务地址未配置</source>
        <translation>Die Dienstadresse ist nicht gesetzt</translation>
    </message>
    <message>
        <source>应用密钥未配置</source>
        <translation>Der Anwendungsschlüssel ist nicht gesetzt</translation>
    </message>
</context>
<context>
    <name>BrenlowWrapper</name>
    <message>
        <source>鉴权模块未初始化或正在初始化中</source>
        <translation>Das Anmeldemodul ist noch nicht bereit</translation>
    </message>
    <message>
        <source>内部解析错误，请检查服务端响应内容解析器</source>
        <translation>Interner Lesefehler: Die Antwort des Servers konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>批量下载完成</source>
        <translation>Stapel-Download abgeschlossen</translation>
    </message>
    <message>
        <source>订单批量下载中断：%1</source>
        <translation>Stapel-Download des Auftrags abgebrochen: %1</translation>
    </message>
</context>
<context>
    <name>ContourOffset</name>
    <message>
        <source>轮廓或偏移距离超出了裁剪库能处理的范围</source>
        <translation>Die Kontur oder der Versatzabstand liegt außerhalb des Bereichs, den die Clipping-Bibliothek verarbeiten kann</translation>
    </message>
    <message>
        <source>裁剪库无法处理该轮廓：%1</source>
        <translation>Die Clipping-Bibliothek konnte die Kontur nicht verarbeiten: %1</translation>
    </message>
</context>
<context>
    <name>CropImageCommand</name>
    <message>
        <source>Crop Image</source>
        <translation>Bild zuschneiden</translation>
    </message>
</context>
<context>
    <name>DataGeneration</name>
    <message>
        <source>第%1个对象（形状编号 %2）的坐标不是有限数值</source>
        <translation>Objekt %1 (Formnummer %2) hat Koordinaten, die keine endlichen Zahlen sind</translation>
    </message>
    <message>
        <source>3D对象的Z轴行程（%1 × %2 步）超出了一个步进字的范围</source>
        <translation>Der Z-Weg des 3D-Objekts (%1 × %2 Schritte) überschreitet den Bereich eines Schrittworts</translation>
    </message>
    <message>
        <source>3D对象有 %1 个层间距值，但有 %2 个层间步进</source>
        <translation>Das 3D-Objekt hat %1 Schichtabstandswerte für %2 Schichtschritte</translation>
    </message>
    <message>
        <source>3D对象第 %1 个层间距处的深度不是有限数值</source>
        <translation>Die Tiefe des 3D-Objekts beim Schichtabstand %1 ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>3D对象的Z轴行程 %1 步超出了一个步进字的范围</source>
        <translation>Der Z-Weg des 3D-Objekts (%1 Schritte) überschreitet den Bereich eines Schrittworts</translation>
    </message>
    <message>
        <source>位于 X %1 mm、Y %2 mm 的对象（%3 × %4 mm）超出了打标数据能表示的坐标范围</source>
        <translation>Das Objekt bei X %1 mm, Y %2 mm (%3 × %4 mm) liegt außerhalb der Koordinaten, die die Markierdaten darstellen können</translation>
    </message>
    <message>
        <source>延时对象的等待时间 %1 ms 超出了一个等待字能表示的范围（最长 %2 ms）</source>
        <translation>Die Wartezeit des Verzögerungsobjekts von %1 ms übersteigt, was ein Wartewort darstellen kann (höchstens %2 ms)</translation>
    </message>
    <message>
        <source>延时对象的输送线距离 %1 mm 超出了一个等待字能表示的范围</source>
        <translation>Die Förderband-Strecke des Verzögerungsobjekts von %1 mm übersteigt, was ein Wartewort darstellen kann</translation>
    </message>
    <message>
        <source>预览的边框超出了打标数据能表示的坐标范围</source>
        <translation>Der Vorschaurahmen liegt außerhalb der Koordinaten, die die Markierdaten darstellen können</translation>
    </message>
    <message>
        <source>位于 X %1 mm、Y %2 mm 的浮雕图片（%3 × %4 mm）的步进深度 %5 步不能为负数</source>
        <translation>Die Schritttiefe von %5 Schritten des Reliefbilds bei X %1 mm, Y %2 mm (%3 × %4 mm) darf nicht negativ sein</translation>
    </message>
    <message>
        <source>位于 X %1 mm、Y %2 mm 的浮雕图片（%3 × %4 mm）的Z轴行程 %5 步超出了一个步进字的范围</source>
        <translation>Der Z-Weg von %5 Schritten des Reliefbilds bei X %1 mm, Y %2 mm (%3 × %4 mm) übersteigt den Bereich eines Schrittworts</translation>
    </message>
</context>
<context>
    <name>Domain</name>
    <message>
        <source>Domain</source>
        <translation>Domäne</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>颜色设置</source>
        <translation>Farbeinstellungen</translation>
    </message>
    <message>
        <source>灰度转换</source>
        <translation>Graustufenumwandlung</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>视窗匹配</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Ctrl+Alt+M</source>
        <translation>Ctrl+Alt+M</translation>
    </message>
    <message>
        <source>视窗填充</source>
        <translation>Fenster füllen</translation>
    </message>
    <message>
        <source>Ctrl+Alt+F</source>
        <translation>Ctrl+Alt+F</translation>
    </message>
    <message>
        <source> 保存为</source>
        <translation> Speichern unter</translation>
    </message>
    <message>
        <source>Ctrl+Alt+S</source>
        <translation>Ctrl+Alt+S</translation>
    </message>
    <message>
        <source>雕刻对象生成</source>
        <translation>Gravurobjekt erzeugen</translation>
    </message>
    <message>
        <source>Shift+C</source>
        <translation>Shift+C</translation>
    </message>
    <message>
        <source>径向灰度转换</source>
        <translation>Radiale Graustufenumwandlung</translation>
    </message>
    <message>
        <source>全局灰度转换</source>
        <translation>Globale Graustufenumwandlung</translation>
    </message>
    <message>
        <source>灰度转换取消</source>
        <translation>Graustufenumwandlung abbrechen</translation>
    </message>
    <message>
        <source>纯色设置</source>
        <translation>Vollfarbe festlegen</translation>
    </message>
    <message>
        <source>取消纯色</source>
        <translation>Vollfarbe entfernen</translation>
    </message>
    <message>
        <source>定向预览</source>
        <translation>Ausrichtungsvorschau</translation>
    </message>
    <message>
        <source>Ctrl+Alt+D</source>
        <translation>Ctrl+Alt+D</translation>
    </message>
    <message>
        <source>模型缩放</source>
        <translation>Modell skalieren</translation>
    </message>
    <message>
        <source>隐藏水晶框</source>
        <translation>Kristallrahmen ausblenden</translation>
    </message>
    <message>
        <source>水晶框可视化</source>
        <translation>Kristallrahmen anzeigen</translation>
    </message>
    <message>
        <source>浮雕数据生成</source>
        <translation>Reliefdaten erzeugen</translation>
    </message>
    <message>
        <source>当前文件：</source>
        <translation>Aktuelle Datei:</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>显示水晶框</source>
        <translation>Kristallrahmen anzeigen</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>读取模型文件时发生错误: %1</source>
        <translation>Fehler beim Lesen der Modelldatei: %1</translation>
    </message>
    <message>
        <source>当前文件: %1</source>
        <translation>Aktuelle Datei: %1</translation>
    </message>
    <message>
        <source>%1 - 3D Viewer</source>
        <translation>%1 - 3D-Ansicht</translation>
    </message>
    <message>
        <source>打开3D模型文件</source>
        <translation>3D-Modelldatei öffnen</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;所有文件 (*.*)</source>
        <translation>3D-Modelldateien (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>无法打开模型文件 %1：%2</source>
        <translation>Die Modelldatei %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>图片 %1 未能保存。</source>
        <translation>Das Bild %1 konnte nicht gespeichert werden.</translation>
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
        <translation>Keine binäre DXF-Zeichnung</translation>
    </message>
    <message>
        <source>图纸在第 %1 字节的组码中途结束</source>
        <translation>Die Zeichnung endet bei Byte %1 mitten in einem Gruppencode</translation>
    </message>
    <message>
        <source>图纸在第 %1 字节、组 %2 的值中途结束</source>
        <translation>Die Zeichnung endet bei Byte %1 mitten im Wert der Gruppe %2</translation>
    </message>
    <message>
        <source>图纸转换为文本后大于 %1 字节</source>
        <translation>Die Zeichnung ist als Text größer als %1 Byte</translation>
    </message>
</context>
<context>
    <name>DxfGroupReader</name>
    <message>
        <source>第 %1 行不是组码</source>
        <translation>Zeile %1 ist kein Gruppencode</translation>
    </message>
    <message>
        <source>图纸在第 %1 行的组中途结束</source>
        <translation>Die Zeichnung endet in Zeile %1 mitten in einer Gruppe</translation>
    </message>
    <message>
        <source>图纸文件不完整，在结尾之前被截断</source>
        <translation>Die Zeichnungsdatei ist unvollständig: Sie bricht vor ihrem Ende ab</translation>
    </message>
</context>
<context>
    <name>DxfLibReader</name>
    <message>
        <source>DXF 读取库无法读取该图纸：%1</source>
        <translation>Die DXF-Bibliothek kann die Zeichnung nicht lesen: %1</translation>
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
    <name>FillPolygonDry</name>
    <message>
        <source>填充需要 %1 条线段，超过了每个对象允许的 %2 条</source>
        <translation>Die Füllung benötigt %1 Liniensegmente, mehr als die pro Objekt erlaubten %2</translation>
    </message>
    <message>
        <source>轮廓的坐标超出了裁剪库能处理的范围</source>
        <translation>Die Kontur hat Koordinaten außerhalb des Bereichs, den die Clipping-Bibliothek verarbeiten kann</translation>
    </message>
    <message>
        <source>裁剪库无法处理该轮廓：%1</source>
        <translation>Die Clipping-Bibliothek konnte die Kontur nicht verarbeiten: %1</translation>
    </message>
</context>
<context>
    <name>GenerationTask</name>
    <message>
        <source>任务已取消</source>
        <translation>Aufgabe abgebrochen</translation>
    </message>
    <message>
        <source>没有可打标的内容：任务中没有任何对象会留下激光的痕迹</source>
        <translation>Nichts zu markieren: Kein Objekt des Auftrags hinterlässt eine Laserspur</translation>
    </message>
</context>
<context>
    <name>Graphics3DShape</name>
    <message>
        <source>点坐标解析错误</source>
        <translation>Punktkoordinaten können nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>GraphicsBarcode</name>
    <message>
        <source>no bars</source>
        <translation>keine Balken</translation>
    </message>
</context>
<context>
    <name>GraphicsBaseShape</name>
    <message>
        <source>rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>（未记录文件名）</source>
        <translation>(kein Dateiname gespeichert)</translation>
    </message>
</context>
<context>
    <name>GraphicsBezier</name>
    <message>
        <source>bezier</source>
        <translation>Bézier</translation>
    </message>
</context>
<context>
    <name>GraphicsColorImgShape</name>
    <message>
        <source>colour image</source>
        <translation>Farbbild</translation>
    </message>
    <message>
        <source>点坐标解析错误</source>
        <translation>Punktkoordinaten können nicht gelesen werden</translation>
    </message>
    <message>
        <source>colorNum 数值解析错误</source>
        <translation>Der Wert colorNum kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>图片有 %1 × %2 像素，彩色图片最多 %3 像素、每边最多 %4 像素</source>
        <translation>das Bild hat %1 × %2 Pixel; ein Farbbild darf höchstens %3 Pixel und %4 Pixel je Seite haben</translation>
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
        <translation>alle %1 Kontur(en) der Zeichnung liegen außerhalb des Koordinatenbereichs</translation>
    </message>
    <message>
        <source>图纸的 %1 个轮廓全部含有无效数值</source>
        <translation>alle %1 Kontur(en) der Zeichnung enthalten ungültige Zahlenwerte</translation>
    </message>
    <message>
        <source>图纸的轮廓全部被略去：%1 个超出坐标范围，%2 个含有无效数值</source>
        <translation>alle Konturen der Zeichnung wurden ausgelassen: %1 außerhalb des Koordinatenbereichs, %2 mit ungültigen Zahlenwerten</translation>
    </message>
    <message>
        <source>其变换使图纸超出 %1 个单位的范围</source>
        <translation>seine Transformation trägt die Zeichnung über %1 Einheiten hinaus</translation>
    </message>
    <message>
        <source>图纸中没有可添加的图形</source>
        <translation>die Zeichnung enthält nichts, was hinzugefügt werden kann</translation>
    </message>
</context>
<context>
    <name>GraphicsItemGroup</name>
    <message>
        <source>group</source>
        <translation>Gruppe</translation>
    </message>
</context>
<context>
    <name>GraphicsLineItem</name>
    <message>
        <source>line</source>
        <translation>Linie</translation>
    </message>
</context>
<context>
    <name>GraphicsPLTShape</name>
    <message>
        <source>vector</source>
        <translation>Vektor</translation>
    </message>
    <message>
        <source>其变换使轮廓超出 %1 个单位的范围</source>
        <translation>seine Transformation trägt die Kontur über %1 Einheiten hinaus</translation>
    </message>
    <message>
        <source>文件中的 %1 条路径全部含有无效数值、超出坐标范围或没有面积</source>
        <translation>alle %1 Pfad(e) der Datei enthalten ungültige Zahlen, liegen außerhalb des Koordinatenbereichs oder haben keine Fläche</translation>
    </message>
    <message>
        <source>文件中没有可添加的图形</source>
        <translation>die Datei enthält keine Zeichnung, die hinzugefügt werden kann</translation>
    </message>
    <message>
        <source>图形超出 %1 个单位的坐标范围</source>
        <translation>die Zeichnung reicht über den Koordinatenbereich von %1 Einheiten hinaus</translation>
    </message>
</context>
<context>
    <name>GraphicsPolygonItem</name>
    <message>
        <source>polygon</source>
        <translation>Polygon</translation>
    </message>
</context>
<context>
    <name>GraphicsRectItem</name>
    <message>
        <source>rectangle</source>
        <translation>Rechteck</translation>
    </message>
</context>
<context>
    <name>GraphicsShapeEllipseItem</name>
    <message>
        <source>ellipse</source>
        <translation>Ellipse</translation>
    </message>
</context>
<context>
    <name>GraphicsTextItem</name>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>HpglReader</name>
    <message>
        <source>无法读取该文件</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>文件大于 %1 MiB</source>
        <translation>die Datei ist größer als %1 MiB</translation>
    </message>
</context>
<context>
    <name>ItemXml</name>
    <message>
        <source>%1=&quot;%2&quot; 不是有限数值，改用 %3</source>
        <translation>%1=&quot;%2&quot; ist keine endliche Zahl; %3 wird verwendet</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; 超出坐标范围（最大 %3 个单位）</source>
        <translation>%1=&quot;%2&quot; liegt außerhalb des Koordinatenbereichs (höchstens %3 Einheiten)</translation>
    </message>
    <message>
        <source>“%1”声明了 %2 个点，但最多只含 %3 个</source>
        <translation>„%1“ gibt %2 Punkte an, enthält aber höchstens %3</translation>
    </message>
</context>
<context>
    <name>ModelAlgoManager</name>
    <message>
        <source>提取进度</source>
        <translation>Extraktionsfortschritt</translation>
    </message>
    <message>
        <source>分析模型色彩主成分...</source>
        <translation>Hauptfarben des Modells werden analysiert...</translation>
    </message>
    <message>
        <source>自适应采样...</source>
        <translation>Adaptive Abtastung...</translation>
    </message>
    <message>
        <source>路径生成进度</source>
        <translation>Fortschritt Pfaderzeugung</translation>
    </message>
    <message>
        <source>任务已取消</source>
        <translation>Aufgabe abgebrochen</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>开始提取: 1 / 4</source>
        <translation>Extraktion gestartet: 1 / 4</translation>
    </message>
    <message>
        <source>提取进度: 2 / 4</source>
        <translation>Extraktionsfortschritt: 2 / 4</translation>
    </message>
    <message>
        <source>提取进度: 3 / 4</source>
        <translation>Extraktionsfortschritt: 3 / 4</translation>
    </message>
    <message>
        <source>提取进度: 4 / 4</source>
        <translation>Extraktionsfortschritt: 4 / 4</translation>
    </message>
</context>
<context>
    <name>ModelColorPalette</name>
    <message>
        <source>模型调色板</source>
        <translation>Modell-Farbpalette</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ModelFileLoader</name>
    <message>
        <source>Assimp加载失败: %1</source>
        <translation>Assimp konnte das Modell nicht laden: %1</translation>
    </message>
    <message>
        <source>文件中没有三角面</source>
        <translation>die Datei enthält keine Dreiecke</translation>
    </message>
    <message>
        <source>模型的坐标超出了可以计算的范围</source>
        <translation>die Koordinaten des Modells liegen außerhalb des berechenbaren Bereichs</translation>
    </message>
    <message>
        <source>模型没有尺寸：所有顶点都在同一点上</source>
        <translation>das Modell hat keine Größe: alle seine Eckpunkte liegen auf einem Punkt</translation>
    </message>
</context>
<context>
    <name>ModelRTSTranformationDialog</name>
    <message>
        <source>模型刚体变换</source>
        <translation>Modelltransformation</translation>
    </message>
    <message>
        <source>缩放X</source>
        <translation>Skalieren X</translation>
    </message>
    <message>
        <source>缩放Y</source>
        <translation>Skalieren Y</translation>
    </message>
    <message>
        <source>缩放Z</source>
        <translation>Skalieren Z</translation>
    </message>
    <message>
        <source>平移X</source>
        <translation>Verschieben X</translation>
    </message>
    <message>
        <source>平移Y</source>
        <translation>Verschieben Y</translation>
    </message>
    <message>
        <source>平移Z</source>
        <translation>Verschieben Z</translation>
    </message>
    <message>
        <source>旋转X</source>
        <translation>Drehen X</translation>
    </message>
    <message>
        <source>旋转Y</source>
        <translation>Drehen Y</translation>
    </message>
    <message>
        <source>旋转Z</source>
        <translation>Drehen Z</translation>
    </message>
    <message>
        <source>尺寸X</source>
        <translation>Größe X</translation>
    </message>
    <message>
        <source>尺寸Y</source>
        <translation>Größe Y</translation>
    </message>
    <message>
        <source>尺寸Z</source>
        <translation>Größe Z</translation>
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
    <name>PictureFileReader</name>
    <message>
        <source>文件不存在</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>无法读取该文件</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>文件为空</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>不是可以读取的图片文件</source>
        <translation>dies ist keine lesbare Bilddatei</translation>
    </message>
    <message>
        <source>图片文件不完整或已损坏</source>
        <translation>die Bilddatei ist unvollständig oder beschädigt</translation>
    </message>
    <message>
        <source>图片声明的尺寸 %1 × %2 像素远大于文件（%3 字节）所能容纳的数据，文件已损坏</source>
        <translation>das Bild gibt eine Größe von %1 × %2 Pixeln an, weit mehr, als eine Datei von %3 Bytes fassen kann; die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>图片有 %1 × %2 像素，需要约 %3 MiB 内存，而系统当前可用的内存只有 %4 MiB</source>
        <translation>das Bild hat %1 × %2 Pixel und braucht etwa %3 MiB Speicher, das System hat aber nur %4 MiB frei</translation>
    </message>
    <message>
        <source>图片需要约 %1 MiB 内存，超过了环境变量 QT_IMAGEIO_MAXALLOC 设定的 %2 MiB 上限</source>
        <translation>das Bild braucht etwa %1 MiB Speicher, mehr als die Grenze von %2 MiB aus der Umgebungsvariablen QT_IMAGEIO_MAXALLOC</translation>
    </message>
</context>
<context>
    <name>PreviewDirectionSelector</name>
    <message>
        <source>定向90°旋转预览</source>
        <translation>90°-Ausrichtungsvorschau</translation>
    </message>
    <message>
        <source>记录当前为最近</source>
        <translation>Aktuellen Stand als letzten merken</translation>
    </message>
    <message>
        <source>恢复到原始</source>
        <translation>Zurück zum Original</translation>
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
        <translation>Zurück zum letzten Stand</translation>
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
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>工程包已损坏：开头不完整</source>
        <translation>das Projektpaket ist beschädigt: sein Anfang ist unvollständig</translation>
    </message>
    <message>
        <source>无法创建工程的临时文件夹</source>
        <translation>der temporäre Ordner des Projekts kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>工程包已损坏：第 %1 项不完整</source>
        <translation>das Projektpaket ist beschädigt: Eintrag %1 ist unvollständig</translation>
    </message>
    <message>
        <source>工程包第 %1 项的文件名不可用</source>
        <translation>der Dateiname von Eintrag %1 des Projektpakets ist unbrauchbar</translation>
    </message>
    <message>
        <source>无法写入临时文件 %1</source>
        <translation>die temporäre Datei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>文件名 %1 不能放入工程包</source>
        <translation>der Dateiname %1 kann nicht in ein Projektpaket aufgenommen werden</translation>
    </message>
    <message>
        <source>文件 %1 太大，无法放入工程包</source>
        <translation>die Datei %1 ist für ein Projektpaket zu groß</translation>
    </message>
    <message>
        <source>不是工程包</source>
        <translation>kein Projektpaket</translation>
    </message>
    <message>
        <source>工程包第 %1 项与前面的同名项内容不同</source>
        <translation>Eintrag %1 des Projektpakets trägt den Namen eines früheren Eintrags, aber anderen Inhalt</translation>
    </message>
</context>
<context>
    <name>ProjectReader</name>
    <message>
        <source>第 %1 行：%2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>文档不完整，在此提前结束</source>
        <translation>das Dokument ist unvollständig und endet hier vorzeitig</translation>
    </message>
    <message>
        <source>文档在第 %1 列含有不应出现的内容</source>
        <translation>das Dokument enthält in Spalte %1 unerwarteten Inhalt</translation>
    </message>
    <message>
        <source>文档在第 %1 列格式有误</source>
        <translation>das Dokument ist in Spalte %1 fehlerhaft aufgebaut</translation>
    </message>
    <message>
        <source>无法创建工程的临时文件夹</source>
        <translation>der temporäre Ordner des Projekts kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>工程包中没有画布文档 %1</source>
        <translation>das Projektpaket enthält kein Zeichenflächendokument %1</translation>
    </message>
    <message>
        <source>画布文档 %1 无法读取</source>
        <translation>das Zeichenflächendokument %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>内存不足，文档无法读取</source>
        <translation>nicht genügend Speicher, um das Dokument zu lesen</translation>
    </message>
    <message>
        <source>文档无法读取</source>
        <translation>das Dokument kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>不是工程文档：其中没有画布</source>
        <translation>kein Projektdokument: es enthält keine Zeichenfläche</translation>
    </message>
    <message>
        <source>工程的读取已中止</source>
        <translation>das Lesen des Projekts wurde abgebrochen</translation>
    </message>
    <message>
        <source>组的嵌套超过 %1 层</source>
        <translation>Gruppen sind tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>其轮廓超出画布 %1 个单位的范围</source>
        <translation>seine Kontur reicht über die %1 Einheiten der Zeichenfläche hinaus</translation>
    </message>
    <message>
        <source>第 %1 行：“%2”元素无法使用：%3</source>
        <translation>Zeile %1: das Element „%2“ ist unbrauchbar: %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Align Items</source>
        <translation>Objekte ausrichten</translation>
    </message>
    <message>
        <source>Move Graphics Items</source>
        <translation>Objekte verschieben</translation>
    </message>
    <message>
        <source>WH Graphics Items</source>
        <translation>Objektgröße ändern</translation>
    </message>
    <message>
        <source>Mirror Graphics Items</source>
        <translation>Objekte spiegeln</translation>
    </message>
    <message>
        <source>设置阵列参数</source>
        <translation>Array-Parameter einstellen</translation>
    </message>
</context>
<context>
    <name>QrEncoder</name>
    <message>
        <source>the text does not fit the largest symbol</source>
        <translation>der Text passt nicht in das größte Symbol</translation>
    </message>
    <message>
        <source>the text cannot be encoded</source>
        <translation>der Text kann nicht codiert werden</translation>
    </message>
</context>
<context>
    <name>QrSymbolBuild</name>
    <message>
        <source>GS1 data needs &quot;(AI)&quot; groups starting with (01)</source>
        <translation>GS1-Daten benötigen &quot;(AI)&quot;-Gruppen, beginnend mit (01)</translation>
    </message>
    <message>
        <source>the text cannot be encoded</source>
        <translation>der Text kann nicht codiert werden</translation>
    </message>
    <message>
        <source>the encoder delivered no modules</source>
        <translation>der Codierer hat keine Module geliefert</translation>
    </message>
</context>
<context>
    <name>Quarvel</name>
    <message>
        <source>文件不存在</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>不支持的文件类型</source>
        <translation>dieser Dateityp wird nicht unterstützt</translation>
    </message>
</context>
<context>
    <name>ReliefReconstructPipeline</name>
    <message>
        <source>路径生成进度</source>
        <translation>Fortschritt Pfaderzeugung</translation>
    </message>
    <message>
        <source>任务已取消</source>
        <translation>Aufgabe abgebrochen</translation>
    </message>
    <message>
        <source>生成完毕</source>
        <translation>Erzeugung abgeschlossen</translation>
    </message>
</context>
<context>
    <name>SVGModel</name>
    <message>
        <source>元素嵌套超过 %1 层</source>
        <translation>die Elemente sind mehr als %1 Ebenen tief verschachtelt</translation>
    </message>
    <message>
        <source>文件不完整（第 %1 行后中断）</source>
        <translation>die Datei ist unvollständig (sie bricht nach Zeile %1 ab)</translation>
    </message>
    <message>
        <source>第 %1 行有 XML 错误</source>
        <translation>Zeile %1 enthält einen XML-Fehler</translation>
    </message>
    <message>
        <source>不是 SVG 图形文件</source>
        <translation>dies ist keine SVG-Zeichnung</translation>
    </message>
    <message>
        <source>无法读取该文件</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>文件大于 %1 MiB</source>
        <translation>die Datei ist größer als %1 MiB</translation>
    </message>
</context>
<context>
    <name>ShapeXmlSections</name>
    <message>
        <source>%1 x %2 个单元的阵列超过一个对象最多可有的 %3 个单元</source>
        <translation>ein Array aus %1 x %2 Zellen übersteigt die %3, die ein Objekt haben darf</translation>
    </message>
</context>
<context>
    <name>SlicingSettingsDialog</name>
    <message>
        <source>轮廓提取参数设置</source>
        <translation>Einstellungen Konturextraktion</translation>
    </message>
    <message>
        <source>切片法向量X</source>
        <translation>Slice-Normale X</translation>
    </message>
    <message>
        <source>切片法向量Y</source>
        <translation>Slice-Normale Y</translation>
    </message>
    <message>
        <source>切片法向量Z</source>
        <translation>Slice-Normale Z</translation>
    </message>
    <message>
        <source>层间距</source>
        <translation>Schichtabstand</translation>
    </message>
    <message>
        <source>等比缩放</source>
        <translation>Proportional skalieren</translation>
    </message>
    <message>
        <source>抖动系数</source>
        <translation>Dithering-Koeffizient</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5，可增强平行于切片面片的采样效果，仅作用于obj, glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5: verbessert die Abtastung von Flächen parallel zu den Schnitten; nur texturierte Modelle (obj, glb)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>层合并阈值</source>
        <translation>Schicht-Zusammenfassungsschwelle</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01，合并相邻稀疏层，减少标刻层数，仅作用于obj, glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01: fasst benachbarte dünne Schichten zusammen, um weniger Schichten zu markieren; nur texturierte Modelle (obj, glb)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>%1、%2、%3 不能全为 0：切片平面需要一个方向。</source>
        <translation>%1, %2 und %3 dürfen nicht alle 0 sein: Die Schnittebene braucht eine Richtung.</translation>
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
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>分辨率(宽×高)</source>
        <translation>Auflösung (Breite × Höhe)</translation>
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
        <translation>Breite</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>请输入文件名：图片以它为名保存。</source>
        <translation>Bitte einen Dateinamen eingeben: Das Bild wird unter diesem Namen gespeichert.</translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Trellick</name>
    <message>
        <source>校正系数不是有限数</source>
        <translation>Ein Korrekturkoeffizient ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>正方形边长必须大于0</source>
        <translation>Die Seitenlänge des Quadrats muss größer als 0 sein</translation>
    </message>
    <message>
        <source>插入点数不能为负数</source>
        <translation>Die Anzahl eingefügter Punkte darf nicht negativ sein</translation>
    </message>
    <message>
        <source>视场尺寸必须大于0</source>
        <translation>Die Feldgröße muss größer als 0 sein</translation>
    </message>
    <message>
        <source>实际点数少于理论点数</source>
        <translation>Es wurden weniger Punkte gemessen, als das Muster hat</translation>
    </message>
    <message>
        <source>标定点数不能少于9个</source>
        <translation>Es werden mindestens 9 Kalibrierpunkte benötigt</translation>
    </message>
</context>
<context>
    <name>VarTextDataFile</name>
    <message>
        <source>%1 无法打开</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1 不是普通文件</source>
        <translation>%1 ist keine normale Datei</translation>
    </message>
    <message>
        <source>%1 无法打开：%2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 超过 %2 字节</source>
        <translation>%1 ist größer als %2 Bytes</translation>
    </message>
    <message>
        <source>%1 不是 UTF-8 编码，且没有可用的 GBK 解码器</source>
        <translation>%1 ist nicht UTF-8-kodiert, und es ist kein GBK-Decoder verfügbar</translation>
    </message>
    <message>
        <source>文件含有超过 %1 行</source>
        <translation>die Datei enthält mehr als %1 Zeilen</translation>
    </message>
    <message>
        <source>文件含有超过 %1 个单元格</source>
        <translation>die Datei enthält mehr als %1 Zellen</translation>
    </message>
    <message>
        <source>未指定数据文件</source>
        <translation>Es ist keine Datendatei angegeben</translation>
    </message>
    <message>
        <source>%1 不存在</source>
        <translation>%1 existiert nicht</translation>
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
        <translation>Die entpackte Datei überschreitet die Grenze von %1 MiB</translation>
    </message>
    <message>
        <source>文件不存在: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>无法打开文件: %1</source>
        <translation>Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>未能从文件中提取到矢量路径</source>
        <translation>Aus der Datei konnten keine Vektorpfade gelesen werden</translation>
    </message>
</context>
<context>
    <name>XlsxSheetReader</name>
    <message>
        <source>%1 不是 XLSX 工作簿（不是 ZIP 压缩包）</source>
        <translation>%1 ist keine XLSX-Arbeitsmappe (kein ZIP-Archiv)</translation>
    </message>
    <message>
        <source>工作簿的部件 %1 超过 %2 字节</source>
        <translation>der Teil %1 der Arbeitsmappe ist größer als %2 Bytes</translation>
    </message>
    <message>
        <source>工作簿的部件 %1 无法读取：%2</source>
        <translation>der Teil %1 der Arbeitsmappe kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 中没有工作簿</source>
        <translation>%1 enthält keine Arbeitsmappe</translation>
    </message>
    <message>
        <source>%1 中没有工作表</source>
        <translation>%1 enthält kein Tabellenblatt</translation>
    </message>
    <message>
        <source>%1 没有指明当前工作表在哪里</source>
        <translation>%1 gibt nicht an, wo sein aktives Tabellenblatt liegt</translation>
    </message>
    <message>
        <source>%1 含有超过 %2 个字符串</source>
        <translation>%1 enthält mehr als %2 Zeichenketten</translation>
    </message>
    <message>
        <source>%1 中没有部件 %2</source>
        <translation>%1 hat keinen Teil %2</translation>
    </message>
    <message>
        <source>%1 含有超过 %2 个单元格</source>
        <translation>%1 enthält mehr als %2 Zellen</translation>
    </message>
</context>
<context>
    <name>dx_iface</name>
    <message>
        <source>本软件无法读取 DWG 图纸，请在 CAD 软件中将其另存为 DXF 格式后再导入</source>
        <translation>Dieses Programm kann keine DWG-Zeichnungen lesen; speichern Sie die Zeichnung in Ihrem CAD-Programm als DXF und importieren Sie diese Datei</translation>
    </message>
    <message>
        <source>不是 DXF 图纸</source>
        <translation>Keine DXF-Zeichnung</translation>
    </message>
    <message>
        <source>无法打开图纸文件</source>
        <translation>Die Zeichnungsdatei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>图纸文件大于 %1 字节</source>
        <translation>Die Zeichnungsdatei ist größer als %1 Byte</translation>
    </message>
    <message>
        <source>图纸文件为空</source>
        <translation>Die Zeichnungsdatei ist leer</translation>
    </message>
    <message>
        <source>图纸中没有图形</source>
        <translation>Die Zeichnung enthält keine Elemente</translation>
    </message>
</context>
</TS>
