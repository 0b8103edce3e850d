<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Brenlow</name>
    <message>
        <source>文件不存在：%1</source>
        <translation>File non trovato: %1</translation>
    </message>
    <message>
        <source>上传图片格式不支持：%1（仅支持 %2）</source>
        <translation>Formato immagine non supportato: %1 (sono supportati solo %2)</translation>
    </message>
    <message>
        <source>文件打开失败：%1，原因：%2</source>
        <translation>Impossibile aprire il file %1: %2</translation>
    </message>
    <message>
        <source>网络错误: </source>
        <translation>Errore di rete: </translation>
    </message>
    <message>
        <source>JSON解析失败: </source>
        <translation>Impossibile analizzare la risposta JSON: </translation>
    </message>
    <message>
        <source>响应不是JSON对象</source>
        <translation>La risposta non è un oggetto JSON</translation>
    </message>
    <message>
        <source>服务端未返回错误信息，原始响应：</source>
        <translation>Il server non ha fornito un messaggio di errore; risposta grezza: </translation>
    </message>
    <message>
        <source>token失效，请重新登录</source>
        <translation>Sessione scaduta, effettuare di nuovo l&apos;accesso</translation>
    </message>
    <message>
        <source>网络错误：</source>
        <translation>Errore di rete: </translation>
    </message>
</context>
<context>
    <name>BrenlowText</name>
    <message>
        <source>登录成功</source>
        <translation>Accesso effettuato</translation>
    </message>
    <message>
        <source>注册成功</source>
        <translation>Registrazione riuscita</translation>
    </message>
    <message>
        <source>Token为空</source>
        <translation>Il token è vuoto</translation>
    </message>
    <message>
        <source>RSA公钥参数缺失</source>
        <translation>Parametri della chiave pubblica RSA mancanti</translation>
    </message>
    <message>
        <source>查无记录</source>
        <translation>Nessun record trovato</translation>
    </message>
    <message>
        <source>订单创建失败，未返回订单ID</source>
        <translation>Impossibile creare l&apos;ordine: nessun ID ordine restituito</translation>
    </message>
    <message>
        <source>支付二维码链接无效</source>
        <translation>Il link del codice QR di pagamento non è valido</translation>
    </message>
    <message>
        <source>token验证失败</source>
        <translation>Verifica del token non riuscita</translation>
    </message>
    <message>
        <source>RSA公钥未初始化</source>
        <translation>La chiave pubblica RSA non è configurata</translation>
    </message>
    <message>
        <source>RSA公钥验证失败</source>
        <translation>Impossibile verificare la chiave pubblica RSA</translation>
    </message>
    <message>
        <source>参数缺失</source>
        <translation>Parametro mancante</translation>
    </message>
    <message>
        <source>订单ID缺失</source>
        <translation>ID ordine mancante</translation>
    </message>
    <message>
        <source>分页参数不合法</source>
        <translation>I parametri di pagina non sono validi</translation>
    </message>
    <message>
        <source>时间格式错误</source>
        <translation>Formato ora errato</translation>
    </message>
    <message>
        <source>支付金额格式非法</source>
        <translation>L&apos;importo del pagamento non è valido</translation>
    </message>
    <message>
        <source>未上传图片</source>
        <translation>Nessuna immagine caricata</translation>
    </message>
    <message>
        <source>文件数据为空</source>
        <translation>I dati del file sono vuoti</translation>
    </message>
    <message>
        <source>未找到接口处理器</source>
        <translation>Nessun gestore per questa richiesta</translation>
    </message>
    <message>
        <source>服务地址未配置</source>
        <translation>L&apos;indirizzo del servizio non è impostato</translation>
    </message>
    <message>
        <source>应用密钥未配置</source>
        <translation>La chiave dell&apos;applicazione non è impostata</translation>
    </message>
</context>
<context>
    <name>BrenlowWrapper</name>
    <message>
        <source>鉴权模块未初始化或正在初始化中</source>
        <translation>Il modulo di accesso non è ancora pronto</translation>
    </message>
    <message>
        <source>内部解析错误，请检查服务端响应内容解析器</source>
        <translation>Errore interno di analisi: impossibile leggere la risposta del server</translation>
    </message>
    <message>
        <source>批量下载完成</source>
        <translation>Download in serie completato</translation>
    </message>
    <message>
        <source>订单批量下载中断：%1</source>
        <translation>Download in serie dell&apos;ordine interrotto: %1</translation>
    </message>
</context>
<context>
    <name>ContourOffset</name>
    <message>
        <source>轮廓或偏移距离超出了裁剪库能处理的范围</source>
        <translation>Il contorno o la distanza di offset è oltre l&apos;intervallo gestibile dalla libreria di ritaglio</translation>
    </message>
    <message>
        <source>裁剪库无法处理该轮廓：%1</source>
        <translation>La libreria di ritaglio non ha potuto elaborare il contorno: %1</translation>
    </message>
</context>
<context>
    <name>CropImageCommand</name>
    <message>
        <source>Crop Image</source>
        <translation>Ritaglia immagine</translation>
    </message>
</context>
<context>
    <name>DataGeneration</name>
    <message>
        <source>第%1个对象（形状编号 %2）的坐标不是有限数值</source>
        <translation>L&apos;oggetto %1 (forma numero %2) ha coordinate che non sono numeri finiti</translation>
    </message>
    <message>
        <source>3D对象的Z轴行程（%1 × %2 步）超出了一个步进字的范围</source>
        <translation>La corsa Z dell&apos;oggetto 3D (%1 × %2 passi) supera l&apos;intervallo di una parola di passo</translation>
    </message>
    <message>
        <source>3D对象有 %1 个层间距值，但有 %2 个层间步进</source>
        <translation>L&apos;oggetto 3D ha %1 valori di spaziatura degli strati per %2 passi di strato</translation>
    </message>
    <message>
        <source>3D对象第 %1 个层间距处的深度不是有限数值</source>
        <translation>La profondità dell&apos;oggetto 3D alla spaziatura degli strati %1 non è un numero finito</translation>
    </message>
    <message>
        <source>3D对象的Z轴行程 %1 步超出了一个步进字的范围</source>
        <translation>La corsa Z dell&apos;oggetto 3D (%1 passi) supera l&apos;intervallo di una parola di passo</translation>
    </message>
    <message>
        <source>位于 X %1 mm、Y %2 mm 的对象（%3 × %4 mm）超出了打标数据能表示的坐标范围</source>
        <translation>L&apos;oggetto in X %1 mm, Y %2 mm (%3 × %4 mm) è oltre le coordinate che i dati di marcatura possono rappresentare</translation>
    </message>
    <message>
        <source>延时对象的等待时间 %1 ms 超出了一个等待字能表示的范围（最长 %2 ms）</source>
        <translation>L&apos;attesa di %1 ms dell&apos;oggetto di ritardo supera quanto può rappresentare una parola di attesa (al massimo %2 ms)</translation>
    </message>
    <message>
        <source>延时对象的输送线距离 %1 mm 超出了一个等待字能表示的范围</source>
        <translation>La distanza del nastro di %1 mm dell&apos;oggetto di ritardo supera quanto può rappresentare una parola di attesa</translation>
    </message>
    <message>
        <source>预览的边框超出了打标数据能表示的坐标范围</source>
        <translation>La cornice di anteprima è oltre le coordinate che i dati di marcatura possono rappresentare</translation>
    </message>
    <message>
        <source>位于 X %1 mm、Y %2 mm 的浮雕图片（%3 × %4 mm）的步进深度 %5 步不能为负数</source>
        <translation>La profondità di passo di %5 passi dell&apos;immagine a rilievo in X %1 mm, Y %2 mm (%3 × %4 mm) non può essere negativa</translation>
    </message>
    <message>
        <source>位于 X %1 mm、Y %2 mm 的浮雕图片（%3 × %4 mm）的Z轴行程 %5 步超出了一个步进字的范围</source>
        <translation>La corsa Z di %5 passi dell&apos;immagine a rilievo in X %1 mm, Y %2 mm (%3 × %4 mm) supera l&apos;intervallo di una parola di passo</translation>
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
        <translation>File</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Operazione</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>颜色设置</source>
        <translation>Impostazioni colore</translation>
    </message>
    <message>
        <source>灰度转换</source>
        <translation>Conversione in scala di grigi</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>视窗匹配</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>Ctrl+Alt+M</source>
        <translation>Ctrl+Alt+M</translation>
    </message>
    <message>
        <source>视窗填充</source>
        <translation>Riempi finestra</translation>
    </message>
    <message>
        <source>Ctrl+Alt+F</source>
        <translation>Ctrl+Alt+F</translation>
    </message>
    <message>
        <source> 保存为</source>
        <translation> Salva con nome</translation>
    </message>
    <message>
        <source>Ctrl+Alt+S</source>
        <translation>Ctrl+Alt+S</translation>
    </message>
    <message>
        <source>雕刻对象生成</source>
        <translation>Crea oggetto di incisione</translation>
    </message>
    <message>
        <source>Shift+C</source>
        <translation>Shift+C</translation>
    </message>
    <message>
        <source>径向灰度转换</source>
        <translation>Conversione radiale in scala di grigi</translation>
    </message>
    <message>
        <source>全局灰度转换</source>
        <translation>Conversione globale in scala di grigi</translation>
    </message>
    <message>
        <source>灰度转换取消</source>
        <translation>Annulla conversione in scala di grigi</translation>
    </message>
    <message>
        <source>纯色设置</source>
        <translation>Imposta colore pieno</translation>
    </message>
    <message>
        <source>取消纯色</source>
        <translation>Rimuovi colore pieno</translation>
    </message>
    <message>
        <source>定向预览</source>
        <translation>Anteprima orientamento</translation>
    </message>
    <message>
        <source>Ctrl+Alt+D</source>
        <translation>Ctrl+Alt+D</translation>
    </message>
    <message>
        <source>模型缩放</source>
        <translation>Scala modello</translation>
    </message>
    <message>
        <source>隐藏水晶框</source>
        <translation>Nascondi riquadro cristallo</translation>
    </message>
    <message>
        <source>水晶框可视化</source>
        <translation>Mostra riquadro cristallo</translation>
    </message>
    <message>
        <source>浮雕数据生成</source>
        <translation>Crea dati rilievo</translation>
    </message>
    <message>
        <source>当前文件：</source>
        <translation>File corrente:</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>显示水晶框</source>
        <translation>Mostra riquadro cristallo</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>读取模型文件时发生错误: %1</source>
        <translation>Errore durante la lettura del file modello: %1</translation>
    </message>
    <message>
        <source>当前文件: %1</source>
        <translation>File corrente: %1</translation>
    </message>
    <message>
        <source>%1 - 3D Viewer</source>
        <translation>%1 - Visualizzatore 3D</translation>
    </message>
    <message>
        <source>打开3D模型文件</source>
        <translation>Apri file modello 3D</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;所有文件 (*.*)</source>
        <translation>File modello 3D (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>无法打开模型文件 %1：%2</source>
        <translation>Impossibile aprire il file del modello %1: %2</translation>
    </message>
    <message>
        <source>图片 %1 未能保存。</source>
        <translation>Impossibile salvare l&apos;immagine %1.</translation>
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
        <translation>Non è un disegno DXF binario</translation>
    </message>
    <message>
        <source>图纸在第 %1 字节的组码中途结束</source>
        <translation>Il disegno termina a metà di un codice di gruppo al byte %1</translation>
    </message>
    <message>
        <source>图纸在第 %1 字节、组 %2 的值中途结束</source>
        <translation>Il disegno termina a metà del valore del gruppo %2 al byte %1</translation>
    </message>
    <message>
        <source>图纸转换为文本后大于 %1 字节</source>
        <translation>Il disegno supera i %1 byte come testo</translation>
    </message>
</context>
<context>
    <name>DxfGroupReader</name>
    <message>
        <source>第 %1 行不是组码</source>
        <translation>La riga %1 non è un codice di gruppo</translation>
    </message>
    <message>
        <source>图纸在第 %1 行的组中途结束</source>
        <translation>Il disegno termina a metà di un gruppo alla riga %1</translation>
    </message>
    <message>
        <source>图纸文件不完整，在结尾之前被截断</source>
        <translation>Il file del disegno è incompleto: si interrompe prima della fine</translation>
    </message>
</context>
<context>
    <name>DxfLibReader</name>
    <message>
        <source>DXF 读取库无法读取该图纸：%1</source>
        <translation>La libreria DXF non può leggere il disegno: %1</translation>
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
    <name>FillPolygonDry</name>
    <message>
        <source>填充需要 %1 条线段，超过了每个对象允许的 %2 条</source>
        <translation>Il riempimento richiede %1 segmenti di linea, più dei %2 consentiti per oggetto</translation>
    </message>
    <message>
        <source>轮廓的坐标超出了裁剪库能处理的范围</source>
        <translation>Il contorno ha coordinate oltre l&apos;intervallo gestibile dalla libreria di ritaglio</translation>
    </message>
    <message>
        <source>裁剪库无法处理该轮廓：%1</source>
        <translation>La libreria di ritaglio non ha potuto elaborare il contorno: %1</translation>
    </message>
</context>
<context>
    <name>GenerationTask</name>
    <message>
        <source>任务已取消</source>
        <translation>Attività annullata</translation>
    </message>
    <message>
        <source>没有可打标的内容：任务中没有任何对象会留下激光的痕迹</source>
        <translation>Niente da marcare: nessun oggetto del lavoro lascia una traccia laser</translation>
    </message>
</context>
<context>
    <name>Graphics3DShape</name>
    <message>
        <source>点坐标解析错误</source>
        <translation>Impossibile leggere le coordinate del punto</translation>
    </message>
</context>
<context>
    <name>GraphicsBarcode</name>
    <message>
        <source>no bars</source>
        <translation>nessuna barra</translation>
    </message>
</context>
<context>
    <name>GraphicsBaseShape</name>
    <message>
        <source>rectangle</source>
        <translation>rettangolo</translation>
    </message>
    <message>
        <source>（未记录文件名）</source>
        <translation>(nessun nome di file registrato)</translation>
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
        <translation>immagine a colori</translation>
    </message>
    <message>
        <source>点坐标解析错误</source>
        <translation>Impossibile leggere le coordinate del punto</translation>
    </message>
    <message>
        <source>colorNum 数值解析错误</source>
        <translation>Impossibile leggere il valore colorNum</translation>
    </message>
    <message>
        <source>图片有 %1 × %2 像素，彩色图片最多 %3 像素、每边最多 %4 像素</source>
        <translation>l&apos;immagine ha %1 × %2 pixel; un&apos;immagine a colori può avere al massimo %3 pixel e %4 pixel per lato</translation>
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
        <translation>tutti i %1 contorni del disegno sono oltre l&apos;intervallo di coordinate</translation>
    </message>
    <message>
        <source>图纸的 %1 个轮廓全部含有无效数值</source>
        <translation>tutti i %1 contorni del disegno contengono valori numerici non validi</translation>
    </message>
    <message>
        <source>图纸的轮廓全部被略去：%1 个超出坐标范围，%2 个含有无效数值</source>
        <translation>tutti i contorni del disegno sono stati tralasciati: %1 oltre l&apos;intervallo di coordinate, %2 con valori numerici non validi</translation>
    </message>
    <message>
        <source>其变换使图纸超出 %1 个单位的范围</source>
        <translation>la sua trasformazione porta il disegno oltre %1 unità</translation>
    </message>
    <message>
        <source>图纸中没有可添加的图形</source>
        <translation>il disegno non contiene nulla da aggiungere</translation>
    </message>
</context>
<context>
    <name>GraphicsItemGroup</name>
    <message>
        <source>group</source>
        <translation>gruppo</translation>
    </message>
</context>
<context>
    <name>GraphicsLineItem</name>
    <message>
        <source>line</source>
        <translation>linea</translation>
    </message>
</context>
<context>
    <name>GraphicsPLTShape</name>
    <message>
        <source>vector</source>
        <translation>vettore</translation>
    </message>
    <message>
        <source>其变换使轮廓超出 %1 个单位的范围</source>
        <translation>la sua trasformazione porta il contorno oltre %1 unità</translation>
    </message>
    <message>
        <source>文件中的 %1 条路径全部含有无效数值、超出坐标范围或没有面积</source>
        <translation>tutti i %1 tracciati del file contengono valori non validi, superano l&apos;intervallo di coordinate o non hanno area</translation>
    </message>
    <message>
        <source>文件中没有可添加的图形</source>
        <translation>il file non contiene disegni da aggiungere</translation>
    </message>
    <message>
        <source>图形超出 %1 个单位的坐标范围</source>
        <translation>il disegno supera l&apos;intervallo di coordinate di %1 unità</translation>
    </message>
</context>
<context>
    <name>GraphicsPolygonItem</name>
    <message>
        <source>polygon</source>
        <translation>poligono</translation>
    </message>
</context>
<context>
    <name>GraphicsRectItem</name>
    <message>
        <source>rectangle</source>
        <translation>rettangolo</translation>
    </message>
</context>
<context>
    <name>GraphicsShapeEllipseItem</name>
    <message>
        <source>ellipse</source>
        <translation>ellisse</translation>
    </message>
</context>
<context>
    <name>GraphicsTextItem</name>
    <message>
        <source>text</source>
        <translation>testo</translation>
    </message>
</context>
<context>
    <name>HpglReader</name>
    <message>
        <source>无法读取该文件</source>
        <translation>impossibile leggere il file</translation>
    </message>
    <message>
        <source>文件大于 %1 MiB</source>
        <translation>il file supera %1 MiB</translation>
    </message>
</context>
<context>
    <name>ItemXml</name>
    <message>
        <source>%1=&quot;%2&quot; 不是有限数值，改用 %3</source>
        <translation>%1=&quot;%2&quot; non è un numero finito; si usa %3</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; 超出坐标范围（最大 %3 个单位）</source>
        <translation>%1=&quot;%2&quot; è fuori dall&apos;intervallo delle coordinate (al massimo %3 unità)</translation>
    </message>
    <message>
        <source>“%1”声明了 %2 个点，但最多只含 %3 个</source>
        <translation>«%1» dichiara %2 punti ma ne contiene al massimo %3</translation>
    </message>
</context>
<context>
    <name>ModelAlgoManager</name>
    <message>
        <source>提取进度</source>
        <translation>Avanzamento estrazione</translation>
    </message>
    <message>
        <source>分析模型色彩主成分...</source>
        <translation>Analisi dei colori principali del modello...</translation>
    </message>
    <message>
        <source>自适应采样...</source>
        <translation>Campionamento adattivo...</translation>
    </message>
    <message>
        <source>路径生成进度</source>
        <translation>Avanzamento generazione percorsi</translation>
    </message>
    <message>
        <source>任务已取消</source>
        <translation>Attività annullata</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>开始提取: 1 / 4</source>
        <translation>Estrazione avviata: 1 / 4</translation>
    </message>
    <message>
        <source>提取进度: 2 / 4</source>
        <translation>Avanzamento estrazione: 2 / 4</translation>
    </message>
    <message>
        <source>提取进度: 3 / 4</source>
        <translation>Avanzamento estrazione: 3 / 4</translation>
    </message>
    <message>
        <source>提取进度: 4 / 4</source>
        <translation>Avanzamento estrazione: 4 / 4</translation>
    </message>
</context>
<context>
    <name>ModelColorPalette</name>
    <message>
        <source>模型调色板</source>
        <translation>Tavolozza colori modello</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ModelFileLoader</name>
    <message>
        <source>Assimp加载失败: %1</source>
        <translation>Assimp non ha caricato il modello: %1</translation>
    </message>
    <message>
        <source>文件中没有三角面</source>
        <translation>il file non contiene triangoli</translation>
    </message>
    <message>
        <source>模型的坐标超出了可以计算的范围</source>
        <translation>le coordinate del modello superano l&apos;intervallo calcolabile</translation>
    </message>
    <message>
        <source>模型没有尺寸：所有顶点都在同一点上</source>
        <translation>il modello non ha dimensioni: tutti i suoi vertici sono nello stesso punto</translation>
    </message>
</context>
<context>
    <name>ModelRTSTranformationDialog</name>
    <message>
        <source>模型刚体变换</source>
        <translation>Trasformazione modello</translation>
    </message>
    <message>
        <source>缩放X</source>
        <translation>Scala X</translation>
    </message>
    <message>
        <source>缩放Y</source>
        <translation>Scala Y</translation>
    </message>
    <message>
        <source>缩放Z</source>
        <translation>Scala Z</translation>
    </message>
    <message>
        <source>平移X</source>
        <translation>Sposta X</translation>
    </message>
    <message>
        <source>平移Y</source>
        <translation>Sposta Y</translation>
    </message>
    <message>
        <source>平移Z</source>
        <translation>Sposta Z</translation>
    </message>
    <message>
        <source>旋转X</source>
        <translation>Ruota X</translation>
    </message>
    <message>
        <source>旋转Y</source>
        <translation>Ruota Y</translation>
    </message>
    <message>
        <source>旋转Z</source>
        <translation>Ruota Z</translation>
    </message>
    <message>
        <source>尺寸X</source>
        <translation>Dimensione X</translation>
    </message>
    <message>
        <source>尺寸Y</source>
        <translation>Dimensione Y</translation>
    </message>
    <message>
        <source>尺寸Z</source>
        <translation>Dimensione Z</translation>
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
    <name>PictureFileReader</name>
    <message>
        <source>文件不存在</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>无法读取该文件</source>
        <translation>impossibile leggere il file</translation>
    </message>
    <message>
        <source>文件为空</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>不是可以读取的图片文件</source>
        <translation>non è un file immagine leggibile</translation>
    </message>
    <message>
        <source>图片文件不完整或已损坏</source>
        <translation>il file immagine è incompleto o danneggiato</translation>
    </message>
    <message>
        <source>图片声明的尺寸 %1 × %2 像素远大于文件（%3 字节）所能容纳的数据，文件已损坏</source>
        <translation>l&apos;immagine dichiara una dimensione di %1 × %2 pixel, molto più di quanto possa contenere un file di %3 byte; il file è danneggiato</translation>
    </message>
    <message>
        <source>图片有 %1 × %2 像素，需要约 %3 MiB 内存，而系统当前可用的内存只有 %4 MiB</source>
        <translation>l&apos;immagine ha %1 × %2 pixel e richiede circa %3 MiB di memoria, ma il sistema ne ha liberi solo %4 MiB</translation>
    </message>
    <message>
        <source>图片需要约 %1 MiB 内存，超过了环境变量 QT_IMAGEIO_MAXALLOC 设定的 %2 MiB 上限</source>
        <translation>l&apos;immagine richiede circa %1 MiB di memoria, più del limite di %2 MiB impostato dalla variabile d&apos;ambiente QT_IMAGEIO_MAXALLOC</translation>
    </message>
</context>
<context>
    <name>PreviewDirectionSelector</name>
    <message>
        <source>定向90°旋转预览</source>
        <translation>Anteprima orientamento 90°</translation>
    </message>
    <message>
        <source>记录当前为最近</source>
        <translation>Salva attuale come ultimo</translation>
    </message>
    <message>
        <source>恢复到原始</source>
        <translation>Torna all&apos;originale</translation>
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
        <translation>Torna all&apos;ultimo</translation>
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
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>impossibile leggere il file</translation>
    </message>
    <message>
        <source>工程包已损坏：开头不完整</source>
        <translation>il pacchetto di progetto è danneggiato: l&apos;inizio è incompleto</translation>
    </message>
    <message>
        <source>无法创建工程的临时文件夹</source>
        <translation>impossibile creare la cartella temporanea del progetto</translation>
    </message>
    <message>
        <source>工程包已损坏：第 %1 项不完整</source>
        <translation>il pacchetto di progetto è danneggiato: la voce %1 è incompleta</translation>
    </message>
    <message>
        <source>工程包第 %1 项的文件名不可用</source>
        <translation>il nome file della voce %1 del pacchetto di progetto non è utilizzabile</translation>
    </message>
    <message>
        <source>无法写入临时文件 %1</source>
        <translation>impossibile scrivere il file temporaneo %1</translation>
    </message>
    <message>
        <source>文件名 %1 不能放入工程包</source>
        <translation>il nome file %1 non può essere inserito in un pacchetto di progetto</translation>
    </message>
    <message>
        <source>文件 %1 太大，无法放入工程包</source>
        <translation>il file %1 è troppo grande per un pacchetto di progetto</translation>
    </message>
    <message>
        <source>不是工程包</source>
        <translation>non è un pacchetto di progetto</translation>
    </message>
    <message>
        <source>工程包第 %1 项与前面的同名项内容不同</source>
        <translation>la voce %1 del pacchetto di progetto ha il nome di una voce precedente ma un contenuto diverso</translation>
    </message>
</context>
<context>
    <name>ProjectReader</name>
    <message>
        <source>第 %1 行：%2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>文档不完整，在此提前结束</source>
        <translation>il documento è incompleto e termina qui prima del previsto</translation>
    </message>
    <message>
        <source>文档在第 %1 列含有不应出现的内容</source>
        <translation>il documento contiene contenuto imprevisto alla colonna %1</translation>
    </message>
    <message>
        <source>文档在第 %1 列格式有误</source>
        <translation>il documento è malformato alla colonna %1</translation>
    </message>
    <message>
        <source>无法创建工程的临时文件夹</source>
        <translation>impossibile creare la cartella temporanea del progetto</translation>
    </message>
    <message>
        <source>工程包中没有画布文档 %1</source>
        <translation>il pacchetto di progetto non contiene il documento dell&apos;area di disegno %1</translation>
    </message>
    <message>
        <source>画布文档 %1 无法读取</source>
        <translation>impossibile leggere il documento dell&apos;area di disegno %1</translation>
    </message>
    <message>
        <source>内存不足，文档无法读取</source>
        <translation>memoria insufficiente per leggere il documento</translation>
    </message>
    <message>
        <source>文档无法读取</source>
        <translation>impossibile leggere il documento</translation>
    </message>
    <message>
        <source>不是工程文档：其中没有画布</source>
        <translation>non è un documento di progetto: non contiene un&apos;area di disegno</translation>
    </message>
    <message>
        <source>工程的读取已中止</source>
        <translation>la lettura del progetto è stata interrotta</translation>
    </message>
    <message>
        <source>组的嵌套超过 %1 层</source>
        <translation>i gruppi sono annidati su più di %1 livelli</translation>
    </message>
    <message>
        <source>其轮廓超出画布 %1 个单位的范围</source>
        <translation>il suo contorno supera le %1 unità che l&apos;area di disegno può coprire</translation>
    </message>
    <message>
        <source>第 %1 行：“%2”元素无法使用：%3</source>
        <translation>Riga %1: l&apos;elemento «%2» non è utilizzabile: %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Align Items</source>
        <translation>Allinea elementi</translation>
    </message>
    <message>
        <source>Move Graphics Items</source>
        <translation>Sposta elementi grafici</translation>
    </message>
    <message>
        <source>WH Graphics Items</source>
        <translation>Dimensioni elementi grafici</translation>
    </message>
    <message>
        <source>Mirror Graphics Items</source>
        <translation>Specchia elementi grafici</translation>
    </message>
    <message>
        <source>设置阵列参数</source>
        <translation>Imposta parametri matrice</translation>
    </message>
</context>
<context>
    <name>QrEncoder</name>
    <message>
        <source>the text does not fit the largest symbol</source>
        <translation>il testo non entra nel simbolo più grande</translation>
    </message>
    <message>
        <source>the text cannot be encoded</source>
        <translation>impossibile codificare il testo</translation>
    </message>
</context>
<context>
    <name>QrSymbolBuild</name>
    <message>
        <source>GS1 data needs &quot;(AI)&quot; groups starting with (01)</source>
        <translation>I dati GS1 richiedono gruppi &quot;(AI)&quot; che iniziano con (01)</translation>
    </message>
    <message>
        <source>the text cannot be encoded</source>
        <translation>impossibile codificare il testo</translation>
    </message>
    <message>
        <source>the encoder delivered no modules</source>
        <translation>il codificatore non ha restituito moduli</translation>
    </message>
</context>
<context>
    <name>Quarvel</name>
    <message>
        <source>文件不存在</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>不支持的文件类型</source>
        <translation>questo tipo di file non è supportato</translation>
    </message>
</context>
<context>
    <name>ReliefReconstructPipeline</name>
    <message>
        <source>路径生成进度</source>
        <translation>Avanzamento generazione percorsi</translation>
    </message>
    <message>
        <source>任务已取消</source>
        <translation>Attività annullata</translation>
    </message>
    <message>
        <source>生成完毕</source>
        <translation>Generazione completata</translation>
    </message>
</context>
<context>
    <name>SVGModel</name>
    <message>
        <source>元素嵌套超过 %1 层</source>
        <translation>gli elementi sono annidati per più di %1 livelli</translation>
    </message>
    <message>
        <source>文件不完整（第 %1 行后中断）</source>
        <translation>il file è incompleto (si interrompe dopo la riga %1)</translation>
    </message>
    <message>
        <source>第 %1 行有 XML 错误</source>
        <translation>la riga %1 contiene un errore XML</translation>
    </message>
    <message>
        <source>不是 SVG 图形文件</source>
        <translation>non è un disegno SVG</translation>
    </message>
    <message>
        <source>无法读取该文件</source>
        <translation>impossibile leggere il file</translation>
    </message>
    <message>
        <source>文件大于 %1 MiB</source>
        <translation>il file supera %1 MiB</translation>
    </message>
</context>
<context>
    <name>ShapeXmlSections</name>
    <message>
        <source>%1 x %2 个单元的阵列超过一个对象最多可有的 %3 个单元</source>
        <translation>una matrice di %1 x %2 celle supera le %3 che un oggetto può avere</translation>
    </message>
</context>
<context>
    <name>SlicingSettingsDialog</name>
    <message>
        <source>轮廓提取参数设置</source>
        <translation>Impostazioni estrazione contorni</translation>
    </message>
    <message>
        <source>切片法向量X</source>
        <translation>Normale sezione X</translation>
    </message>
    <message>
        <source>切片法向量Y</source>
        <translation>Normale sezione Y</translation>
    </message>
    <message>
        <source>切片法向量Z</source>
        <translation>Normale sezione Z</translation>
    </message>
    <message>
        <source>层间距</source>
        <translation>Distanza tra strati</translation>
    </message>
    <message>
        <source>等比缩放</source>
        <translation>Scala uniforme</translation>
    </message>
    <message>
        <source>抖动系数</source>
        <translation>Coefficiente dithering</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5，可增强平行于切片面片的采样效果，仅作用于obj, glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5: migliora il campionamento delle facce parallele alle sezioni; solo modelli con texture (obj, glb)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>层合并阈值</source>
        <translation>Soglia unione strati</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01，合并相邻稀疏层，减少标刻层数，仅作用于obj, glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01: unisce strati sparsi adiacenti per marcare meno strati; solo modelli con texture (obj, glb)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>%1、%2、%3 不能全为 0：切片平面需要一个方向。</source>
        <translation>%1, %2 e %3 non possono essere tutti 0: il piano di taglio ha bisogno di una direzione.</translation>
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
        <translation>Nome file</translation>
    </message>
    <message>
        <source>分辨率(宽×高)</source>
        <translation>Risoluzione (larghezza × altezza)</translation>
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
        <translation>larghezza</translation>
    </message>
    <message>
        <source>高</source>
        <translation>altezza</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>请输入文件名：图片以它为名保存。</source>
        <translation>Inserire un nome di file: l&apos;immagine viene salvata con quel nome.</translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>Tip</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sì</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Trellick</name>
    <message>
        <source>校正系数不是有限数</source>
        <translation>Un coefficiente di correzione non è un numero finito</translation>
    </message>
    <message>
        <source>正方形边长必须大于0</source>
        <translation>Il lato del quadrato deve essere maggiore di 0</translation>
    </message>
    <message>
        <source>插入点数不能为负数</source>
        <translation>Il numero di punti inseriti non può essere negativo</translation>
    </message>
    <message>
        <source>视场尺寸必须大于0</source>
        <translation>La dimensione del campo deve essere maggiore di 0</translation>
    </message>
    <message>
        <source>实际点数少于理论点数</source>
        <translation>Sono stati misurati meno punti di quelli dello schema</translation>
    </message>
    <message>
        <source>标定点数不能少于9个</source>
        <translation>Servono almeno 9 punti di calibrazione</translation>
    </message>
</context>
<context>
    <name>VarTextDataFile</name>
    <message>
        <source>%1 无法打开</source>
        <translation>impossibile aprire %1</translation>
    </message>
    <message>
        <source>%1 不是普通文件</source>
        <translation>%1 non è un file normale</translation>
    </message>
    <message>
        <source>%1 无法打开：%2</source>
        <translation>impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>%1 超过 %2 字节</source>
        <translation>%1 supera %2 byte</translation>
    </message>
    <message>
        <source>%1 不是 UTF-8 编码，且没有可用的 GBK 解码器</source>
        <translation>%1 non è in UTF-8 e non è disponibile alcun decodificatore GBK</translation>
    </message>
    <message>
        <source>文件含有超过 %1 行</source>
        <translation>il file contiene più di %1 righe</translation>
    </message>
    <message>
        <source>文件含有超过 %1 个单元格</source>
        <translation>il file contiene più di %1 celle</translation>
    </message>
    <message>
        <source>未指定数据文件</source>
        <translation>Nessun file di dati indicato</translation>
    </message>
    <message>
        <source>%1 不存在</source>
        <translation>%1 non esiste</translation>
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
        <translation>Il file decompresso supera il limite di %1 MiB</translation>
    </message>
    <message>
        <source>文件不存在: %1</source>
        <translation>File non trovato: %1</translation>
    </message>
    <message>
        <source>无法打开文件: %1</source>
        <translation>Impossibile aprire il file: %1</translation>
    </message>
    <message>
        <source>未能从文件中提取到矢量路径</source>
        <translation>Impossibile leggere percorsi vettoriali dal file</translation>
    </message>
</context>
<context>
    <name>XlsxSheetReader</name>
    <message>
        <source>%1 不是 XLSX 工作簿（不是 ZIP 压缩包）</source>
        <translation>%1 non è una cartella di lavoro XLSX (non è un archivio ZIP)</translation>
    </message>
    <message>
        <source>工作簿的部件 %1 超过 %2 字节</source>
        <translation>la parte %1 della cartella di lavoro supera %2 byte</translation>
    </message>
    <message>
        <source>工作簿的部件 %1 无法读取：%2</source>
        <translation>impossibile leggere la parte %1 della cartella di lavoro: %2</translation>
    </message>
    <message>
        <source>%1 中没有工作簿</source>
        <translation>%1 non contiene alcuna cartella di lavoro</translation>
    </message>
    <message>
        <source>%1 中没有工作表</source>
        <translation>%1 non contiene alcun foglio</translation>
    </message>
    <message>
        <source>%1 没有指明当前工作表在哪里</source>
        <translation>%1 non indica dove si trova il suo foglio attivo</translation>
    </message>
    <message>
        <source>%1 含有超过 %2 个字符串</source>
        <translation>%1 contiene più di %2 stringhe</translation>
    </message>
    <message>
        <source>%1 中没有部件 %2</source>
        <translation>%1 non ha la parte %2</translation>
    </message>
    <message>
        <source>%1 含有超过 %2 个单元格</source>
        <translation>%1 contiene più di %2 celle</translation>
    </message>
</context>
<context>
    <name>dx_iface</name>
    <message>
        <source>本软件无法读取 DWG 图纸，请在 CAD 软件中将其另存为 DXF 格式后再导入</source>
        <translation>Questo programma non può leggere i disegni DWG; salvare il disegno in formato DXF nel programma CAD e importare quel file</translation>
    </message>
    <message>
        <source>不是 DXF 图纸</source>
        <translation>Non è un disegno DXF</translation>
    </message>
    <message>
        <source>无法打开图纸文件</source>
        <translation>Impossibile aprire il file del disegno</translation>
    </message>
    <message>
        <source>图纸文件大于 %1 字节</source>
        <translation>Il file del disegno supera i %1 byte</translation>
    </message>
    <message>
        <source>图纸文件为空</source>
        <translation>Il file del disegno è vuoto</translation>
    </message>
    <message>
        <source>图纸中没有图形</source>
        <translation>Il disegno non contiene elementi</translation>
    </message>
</context>
</TS>
