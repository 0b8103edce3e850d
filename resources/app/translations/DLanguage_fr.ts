<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Brenlow</name>
    <message>
        <source>文件不存在：%1</source>
        <translation>Fichier introuvable : %1</translation>
    </message>
    <message>
        <source>上传图片格式不支持：%1（仅支持 %2）</source>
        <translation>Format d&apos;image non pris en charge : %1 (seuls %2 sont pris en charge)</translation>
    </message>
    <message>
        <source>文件打开失败：%1，原因：%2</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 : %2</translation>
    </message>
    <message>
        <source>网络错误: </source>
        <translation>Erreur réseau : </translation>
    </message>
    <message>
        <source>JSON解析失败: </source>
        <translation>Impossible d&apos;analyser la réponse JSON : </translation>
    </message>
    <message>
        <source>响应不是JSON对象</source>
        <translation>La réponse n&apos;est pas un objet JSON</translation>
    </message>
    <message>
        <source>服务端未返回错误信息，原始响应：</source>
        <translation>Le serveur n&apos;a renvoyé aucun message d&apos;erreur ; réponse brute : </translation>
    </message>
    <message>
        <source>token失效，请重新登录</source>
        <translation>Votre session a expiré, veuillez vous reconnecter</translation>
    </message>
    <message>
        <source>网络错误：</source>
        <translation>Erreur réseau : </translation>
    </message>
</context>
<context>
    <name>BrenlowText</name>
    <message>
        <source>登录成功</source>
        <translation>Connexion réussie</translation>
    </message>
    <message>
        <source>注册成功</source>
        <translation>Inscription réussie</translation>
    </message>
    <message>
        <source>Token为空</source>
        <translation>Le jeton est vide</translation>
    </message>
    <message>
        <source>RSA公钥参数缺失</source>
        <translation>Paramètres de la clé publique RSA manquants</translation>
    </message>
    <message>
        <source>查无记录</source>
        <translation>Aucun enregistrement trouvé</translation>
    </message>
    <message>
        <source>订单创建失败，未返回订单ID</source>
        <translation>Impossible de créer la commande : aucun ID de commande renvoyé</translation>
    </message>
    <message>
        <source>支付二维码链接无效</source>
        <translation>Le lien du QR code de paiement n&apos;est pas valide</translation>
    </message>
    <message>
        <source>token验证失败</source>
        <translation>Échec de la vérification du jeton</translation>
    </message>
    <message>
        <source>RSA公钥未初始化</source>
        <translation>La clé publique RSA n&apos;est pas initialisée</translation>
    </message>
    <message>
        <source>RSA公钥验证失败</source>
        <translation>Impossible de vérifier la clé publique RSA</translation>
    </message>
    <message>
        <source>参数缺失</source>
        <translation>Paramètre manquant</translation>
    </message>
    <message>
        <source>订单ID缺失</source>
        <translation>L&apos;ID de commande est manquant</translation>
    </message>
    <message>
        <source>分页参数不合法</source>
        <translation>Paramètres de pagination non valides</translation>
    </message>
    <message>
        <source>时间格式错误</source>
        <translation>Format d&apos;heure incorrect</translation>
    </message>
    <message>
        <source>支付金额格式非法</source>
        <translation>Le montant du paiement n&apos;est pas valide</translation>
    </message>
    <message>
        <source>未上传图片</source>
        <translation>Aucune image envoyée</translation>
    </message>
    <message>
        <source>文件数据为空</source>
        <translation>Les données du fichier sont vides</translation>
    </message>
    <message>
        <source>未找到接口处理器</source>
        <translation>Aucun gestionnaire pour cette requête</translation>
    </message>
    <message>
        <source>服务地址未配置</source>
        <translation>L&apos;adresse du service n&apos;est pas configurée</translation>
    </message>
    <message>
        <source>应用密钥未配置</source>
        <translation>La clé d&apos;application n&apos;est pas configurée</translation>
    </message>
</context>
<context>
    <name>BrenlowWrapper</name>
    <message>
        <source>鉴权模块未初始化或正在初始化中</source>
        <translation>Le module d&apos;authentification n&apos;est pas encore prêt</translation>
    </message>
    <message>
        <source>内部解析错误，请检查服务端响应内容解析器</source>
        <translation>Erreur d&apos;analyse interne : la réponse du serveur est illisible</translation>
    </message>
    <message>
        <source>批量下载完成</source>
        <translation>Téléchargement groupé terminé</translation>
    </message>
    <message>
        <source>订单批量下载中断：%1</source>
        <translation>Téléchargement groupé de la commande interrompu : %1</translation>
    </message>
</context>
<context>
    <name>ContourOffset</name>
    <message>
        <source>轮廓或偏移距离超出了裁剪库能处理的范围</source>
        <translation>Le contour ou la distance de décalage est hors de la plage que la bibliothèque de découpage peut traiter</translation>
    </message>
    <message>
        <source>裁剪库无法处理该轮廓：%1</source>
        <translation>La bibliothèque de découpage n&apos;a pas pu traiter le contour : %1</translation>
    </message>
</context>
<context>
    <name>CropImageCommand</name>
    <message>
        <source>Crop Image</source>
        <translation>Rogner l&apos;image</translation>
    </message>
</context>
<context>
    <name>DataGeneration</name>
    <message>
        <source>第%1个对象（形状编号 %2）的坐标不是有限数值</source>
        <translation>L&apos;objet %1 (forme numéro %2) a des coordonnées qui ne sont pas des nombres finis</translation>
    </message>
    <message>
        <source>3D对象的Z轴行程（%1 × %2 步）超出了一个步进字的范围</source>
        <translation>La course Z de l&apos;objet 3D (%1 × %2 pas) dépasse la plage d&apos;un mot de pas</translation>
    </message>
    <message>
        <source>3D对象有 %1 个层间距值，但有 %2 个层间步进</source>
        <translation>L&apos;objet 3D a %1 valeurs d&apos;espacement de couches pour %2 pas de couche</translation>
    </message>
    <message>
        <source>3D对象第 %1 个层间距处的深度不是有限数值</source>
        <translation>La profondeur de l&apos;objet 3D à l&apos;espacement de couches %1 n&apos;est pas un nombre fini</translation>
    </message>
    <message>
        <source>3D对象的Z轴行程 %1 步超出了一个步进字的范围</source>
        <translation>La course Z de l&apos;objet 3D (%1 pas) dépasse la plage d&apos;un mot de pas</translation>
    </message>
    <message>
        <source>位于 X %1 mm、Y %2 mm 的对象（%3 × %4 mm）超出了打标数据能表示的坐标范围</source>
        <translation>L&apos;objet situé à X %1 mm, Y %2 mm (%3 × %4 mm) dépasse les coordonnées que les données de marquage peuvent représenter</translation>
    </message>
    <message>
        <source>延时对象的等待时间 %1 ms 超出了一个等待字能表示的范围（最长 %2 ms）</source>
        <translation>L&apos;attente de %1 ms de l&apos;objet de temporisation dépasse ce qu&apos;un mot d&apos;attente peut représenter (au plus %2 ms)</translation>
    </message>
    <message>
        <source>延时对象的输送线距离 %1 mm 超出了一个等待字能表示的范围</source>
        <translation>La distance de convoyeur de %1 mm de l&apos;objet de temporisation dépasse ce qu&apos;un mot d&apos;attente peut représenter</translation>
    </message>
    <message>
        <source>预览的边框超出了打标数据能表示的坐标范围</source>
        <translation>Le cadre d&apos;aperçu dépasse les coordonnées que les données de marquage peuvent représenter</translation>
    </message>
    <message>
        <source>位于 X %1 mm、Y %2 mm 的浮雕图片（%3 × %4 mm）的步进深度 %5 步不能为负数</source>
        <translation>La profondeur de pas de %5 pas de l&apos;image en relief située à X %1 mm, Y %2 mm (%3 × %4 mm) ne peut pas être négative</translation>
    </message>
    <message>
        <source>位于 X %1 mm、Y %2 mm 的浮雕图片（%3 × %4 mm）的Z轴行程 %5 步超出了一个步进字的范围</source>
        <translation>La course Z de %5 pas de l&apos;image en relief située à X %1 mm, Y %2 mm (%3 × %4 mm) dépasse la plage d&apos;un mot de pas</translation>
    </message>
</context>
<context>
    <name>Domain</name>
    <message>
        <source>Domain</source>
        <translation>Domaine</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>颜色设置</source>
        <translation>Réglages des couleurs</translation>
    </message>
    <message>
        <source>灰度转换</source>
        <translation>Conversion en niveaux de gris</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>视窗匹配</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Ctrl+Alt+M</source>
        <translation>Ctrl+Alt+M</translation>
    </message>
    <message>
        <source>视窗填充</source>
        <translation>Remplir la fenêtre</translation>
    </message>
    <message>
        <source>Ctrl+Alt+F</source>
        <translation>Ctrl+Alt+F</translation>
    </message>
    <message>
        <source> 保存为</source>
        <translation> Enregistrer sous</translation>
    </message>
    <message>
        <source>Ctrl+Alt+S</source>
        <translation>Ctrl+Alt+S</translation>
    </message>
    <message>
        <source>雕刻对象生成</source>
        <translation>Créer l&apos;objet de gravure</translation>
    </message>
    <message>
        <source>Shift+C</source>
        <translation>Shift+C</translation>
    </message>
    <message>
        <source>径向灰度转换</source>
        <translation>Conversion radiale en niveaux de gris</translation>
    </message>
    <message>
        <source>全局灰度转换</source>
        <translation>Conversion globale en niveaux de gris</translation>
    </message>
    <message>
        <source>灰度转换取消</source>
        <translation>Annuler la conversion en niveaux de gris</translation>
    </message>
    <message>
        <source>纯色设置</source>
        <translation>Définir la couleur unie</translation>
    </message>
    <message>
        <source>取消纯色</source>
        <translation>Retirer la couleur unie</translation>
    </message>
    <message>
        <source>定向预览</source>
        <translation>Aperçu d&apos;orientation</translation>
    </message>
    <message>
        <source>Ctrl+Alt+D</source>
        <translation>Ctrl+Alt+D</translation>
    </message>
    <message>
        <source>模型缩放</source>
        <translation>Mettre le modèle à l&apos;échelle</translation>
    </message>
    <message>
        <source>隐藏水晶框</source>
        <translation>Masquer le bloc de cristal</translation>
    </message>
    <message>
        <source>水晶框可视化</source>
        <translation>Afficher le bloc de cristal</translation>
    </message>
    <message>
        <source>浮雕数据生成</source>
        <translation>Générer les données de relief</translation>
    </message>
    <message>
        <source>当前文件：</source>
        <translation>Fichier actuel :</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>显示水晶框</source>
        <translation>Afficher le bloc de cristal</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>读取模型文件时发生错误: %1</source>
        <translation>Erreur lors de la lecture du fichier modèle 3D : %1</translation>
    </message>
    <message>
        <source>当前文件: %1</source>
        <translation>Fichier actuel : %1</translation>
    </message>
    <message>
        <source>%1 - 3D Viewer</source>
        <translation>%1 - Visionneuse 3D</translation>
    </message>
    <message>
        <source>打开3D模型文件</source>
        <translation>Ouvrir un modèle 3D</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;所有文件 (*.*)</source>
        <translation>Fichiers de modèle 3D (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>无法打开模型文件 %1：%2</source>
        <translation>Impossible d&apos;ouvrir le fichier de modèle %1 : %2</translation>
    </message>
    <message>
        <source>图片 %1 未能保存。</source>
        <translation>L&apos;image %1 n&apos;a pas pu être enregistrée.</translation>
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
        <translation>Ce n&apos;est pas un dessin DXF binaire</translation>
    </message>
    <message>
        <source>图纸在第 %1 字节的组码中途结束</source>
        <translation>Le dessin se termine au milieu d&apos;un code de groupe à l&apos;octet %1</translation>
    </message>
    <message>
        <source>图纸在第 %1 字节、组 %2 的值中途结束</source>
        <translation>Le dessin se termine au milieu de la valeur du groupe %2 à l&apos;octet %1</translation>
    </message>
    <message>
        <source>图纸转换为文本后大于 %1 字节</source>
        <translation>Le dessin dépasse %1 octets une fois converti en texte</translation>
    </message>
</context>
<context>
    <name>DxfGroupReader</name>
    <message>
        <source>第 %1 行不是组码</source>
        <translation>La ligne %1 n&apos;est pas un code de groupe</translation>
    </message>
    <message>
        <source>图纸在第 %1 行的组中途结束</source>
        <translation>Le dessin se termine au milieu d&apos;un groupe à la ligne %1</translation>
    </message>
    <message>
        <source>图纸文件不完整，在结尾之前被截断</source>
        <translation>Le fichier du dessin est incomplet : il est tronqué avant la fin</translation>
    </message>
</context>
<context>
    <name>DxfLibReader</name>
    <message>
        <source>DXF 读取库无法读取该图纸：%1</source>
        <translation>La bibliothèque DXF ne peut pas lire le dessin : %1</translation>
    </message>
</context>
<context>
    <name>FileImport</name>
    <message>
        <source>无法导入文件 %1：%2</source>
        <translation>Impossible d&apos;importer le fichier %1 : %2</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>不是文件</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>文件无法读取（%1）</source>
        <translation>le fichier est illisible (%1)</translation>
    </message>
    <message>
        <source>文件过大（超过 %1 MB）</source>
        <translation>le fichier est trop volumineux (plus de %1 Mo)</translation>
    </message>
    <message>
        <source>文件为空</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>不是设置文件（内容不是文本）</source>
        <translation>ce n&apos;est pas un fichier de paramètres (le contenu n&apos;est pas du texte)</translation>
    </message>
    <message>
        <source>文件不完整（最后一行被截断）</source>
        <translation>le fichier est incomplet (sa dernière ligne est tronquée)</translation>
    </message>
    <message>
        <source>第 %1 行不是设置文件的内容</source>
        <translation>la ligne %1 n&apos;est pas un contenu de paramètres</translation>
    </message>
    <message>
        <source>第 %1 行：节 [%2] 重复出现</source>
        <translation>ligne %1 : la section [%2] apparaît deux fois</translation>
    </message>
    <message>
        <source>第 %1 行：键 %2 重复出现</source>
        <translation>ligne %1 : la clé %2 apparaît deux fois</translation>
    </message>
    <message>
        <source>文件中没有任何设置</source>
        <translation>le fichier ne contient aucun paramètre</translation>
    </message>
    <message>
        <source>文件格式错误（第 %1 个字节处：%2）</source>
        <translation>format incorrect (à l&apos;octet %1 : %2)</translation>
    </message>
    <message>
        <source>成员 %1 重复出现</source>
        <translation>le membre %1 apparaît deux fois</translation>
    </message>
    <message>
        <source>无法创建临时文件夹</source>
        <translation>impossible de créer un dossier temporaire</translation>
    </message>
    <message>
        <source>不是设置文件</source>
        <translation>ce n&apos;est pas un fichier de paramètres</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>磁盘空间已满</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>磁盘为只读</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>文件为只读或已被锁定</source>
        <translation>le fichier est en lecture seule ou verrouillé</translation>
    </message>
    <message>
        <source>没有写入文件夹 %1 的权限</source>
        <translation>pas d&apos;autorisation d&apos;écrire dans le dossier %1</translation>
    </message>
    <message>
        <source>文件夹 %1 不存在</source>
        <translation>le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>源文件 %1 不存在或无法读取</source>
        <translation>le fichier source %1 est introuvable ou illisible</translation>
    </message>
    <message>
        <source>没有可写入的内容</source>
        <translation>il n&apos;y a rien à écrire</translation>
    </message>
    <message>
        <source>写入在完成前被中断</source>
        <translation>l&apos;écriture a été interrompue avant la fin</translation>
    </message>
    <message>
        <source>写入的文件不完整</source>
        <translation>le fichier écrit est incomplet</translation>
    </message>
    <message>
        <source>写入失败（%1）</source>
        <translation>échec de l&apos;écriture (%1)</translation>
    </message>
    <message>
        <source>无法保存文件 %1：%2</source>
        <translation>Impossible d&apos;enregistrer le fichier %1 : %2</translation>
    </message>
    <message>
        <source>同名的文件夹已存在</source>
        <translation>un dossier de ce nom existe déjà</translation>
    </message>
</context>
<context>
    <name>FillPolygonDry</name>
    <message>
        <source>填充需要 %1 条线段，超过了每个对象允许的 %2 条</source>
        <translation>Le remplissage nécessite %1 segments de ligne, plus que les %2 autorisés par objet</translation>
    </message>
    <message>
        <source>轮廓的坐标超出了裁剪库能处理的范围</source>
        <translation>Le contour a des coordonnées hors de la plage que la bibliothèque de découpage peut traiter</translation>
    </message>
    <message>
        <source>裁剪库无法处理该轮廓：%1</source>
        <translation>La bibliothèque de découpage n&apos;a pas pu traiter le contour : %1</translation>
    </message>
</context>
<context>
    <name>GenerationTask</name>
    <message>
        <source>任务已取消</source>
        <translation>Tâche annulée</translation>
    </message>
    <message>
        <source>没有可打标的内容：任务中没有任何对象会留下激光的痕迹</source>
        <translation>Rien à marquer : aucun objet de la tâche ne laisse de trace laser</translation>
    </message>
</context>
<context>
    <name>Graphics3DShape</name>
    <message>
        <source>点坐标解析错误</source>
        <translation>Coordonnées du point illisibles</translation>
    </message>
</context>
<context>
    <name>GraphicsBarcode</name>
    <message>
        <source>no bars</source>
        <translation>aucune barre</translation>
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
        <translation>(aucun nom de fichier enregistré)</translation>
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
        <translation>image couleur</translation>
    </message>
    <message>
        <source>点坐标解析错误</source>
        <translation>Coordonnées du point illisibles</translation>
    </message>
    <message>
        <source>colorNum 数值解析错误</source>
        <translation>Valeur colorNum illisible</translation>
    </message>
    <message>
        <source>图片有 %1 × %2 像素，彩色图片最多 %3 像素、每边最多 %4 像素</source>
        <translation>l&apos;image compte %1 × %2 pixels ; une image couleur peut avoir au plus %3 pixels et %4 pixels de côté</translation>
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
        <translation>les %1 contour(s) du dessin sont hors de la plage de coordonnées</translation>
    </message>
    <message>
        <source>图纸的 %1 个轮廓全部含有无效数值</source>
        <translation>les %1 contour(s) du dessin contiennent des valeurs numériques invalides</translation>
    </message>
    <message>
        <source>图纸的轮廓全部被略去：%1 个超出坐标范围，%2 个含有无效数值</source>
        <translation>tous les contours du dessin ont été ignorés : %1 hors de la plage de coordonnées, %2 avec des valeurs numériques invalides</translation>
    </message>
    <message>
        <source>其变换使图纸超出 %1 个单位的范围</source>
        <translation>sa transformation porte le dessin au-delà de %1 unités</translation>
    </message>
    <message>
        <source>图纸中没有可添加的图形</source>
        <translation>le dessin ne contient rien à ajouter</translation>
    </message>
</context>
<context>
    <name>GraphicsItemGroup</name>
    <message>
        <source>group</source>
        <translation>groupe</translation>
    </message>
</context>
<context>
    <name>GraphicsLineItem</name>
    <message>
        <source>line</source>
        <translation>ligne</translation>
    </message>
</context>
<context>
    <name>GraphicsPLTShape</name>
    <message>
        <source>vector</source>
        <translation>vecteur</translation>
    </message>
    <message>
        <source>其变换使轮廓超出 %1 个单位的范围</source>
        <translation>sa transformation porte le contour au-delà de %1 unités</translation>
    </message>
    <message>
        <source>文件中的 %1 条路径全部含有无效数值、超出坐标范围或没有面积</source>
        <translation>les %1 tracé(s) du fichier contiennent des valeurs invalides, dépassent la plage de coordonnées ou n&apos;ont pas de surface</translation>
    </message>
    <message>
        <source>文件中没有可添加的图形</source>
        <translation>le fichier ne contient aucun dessin à ajouter</translation>
    </message>
    <message>
        <source>图形超出 %1 个单位的坐标范围</source>
        <translation>le dessin dépasse la plage de coordonnées de %1 unités</translation>
    </message>
</context>
<context>
    <name>GraphicsPolygonItem</name>
    <message>
        <source>polygon</source>
        <translation>polygone</translation>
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
        <translation>texte</translation>
    </message>
</context>
<context>
    <name>HpglReader</name>
    <message>
        <source>无法读取该文件</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>文件大于 %1 MiB</source>
        <translation>le fichier dépasse %1 Mio</translation>
    </message>
</context>
<context>
    <name>ItemXml</name>
    <message>
        <source>%1=&quot;%2&quot; 不是有限数值，改用 %3</source>
        <translation>%1=&quot;%2&quot; n&apos;est pas un nombre fini ; %3 est utilisé</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; 超出坐标范围（最大 %3 个单位）</source>
        <translation>%1=&quot;%2&quot; est hors de la plage des coordonnées (au plus %3 unités)</translation>
    </message>
    <message>
        <source>“%1”声明了 %2 个点，但最多只含 %3 个</source>
        <translation>« %1 » annonce %2 points mais en contient au plus %3</translation>
    </message>
</context>
<context>
    <name>ModelAlgoManager</name>
    <message>
        <source>提取进度</source>
        <translation>Progression de l&apos;extraction</translation>
    </message>
    <message>
        <source>分析模型色彩主成分...</source>
        <translation>Analyse des couleurs principales du modèle...</translation>
    </message>
    <message>
        <source>自适应采样...</source>
        <translation>Échantillonnage adaptatif...</translation>
    </message>
    <message>
        <source>路径生成进度</source>
        <translation>Progression de la génération des trajets</translation>
    </message>
    <message>
        <source>任务已取消</source>
        <translation>Tâche annulée</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>开始提取: 1 / 4</source>
        <translation>Extraction lancée : 1 / 4</translation>
    </message>
    <message>
        <source>提取进度: 2 / 4</source>
        <translation>Progression de l&apos;extraction : 2 / 4</translation>
    </message>
    <message>
        <source>提取进度: 3 / 4</source>
        <translation>Progression de l&apos;extraction : 3 / 4</translation>
    </message>
    <message>
        <source>提取进度: 4 / 4</source>
        <translation>Progression de l&apos;extraction : 4 / 4</translation>
    </message>
</context>
<context>
    <name>ModelColorPalette</name>
    <message>
        <source>模型调色板</source>
        <translation>Palette de couleurs du modèle</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ModelFileLoader</name>
    <message>
        <source>Assimp加载失败: %1</source>
        <translation>Assimp n&apos;a pas pu charger le modèle : %1</translation>
    </message>
    <message>
        <source>文件中没有三角面</source>
        <translation>le fichier ne contient aucun triangle</translation>
    </message>
    <message>
        <source>模型的坐标超出了可以计算的范围</source>
        <translation>les coordonnées du modèle dépassent la plage calculable</translation>
    </message>
    <message>
        <source>模型没有尺寸：所有顶点都在同一点上</source>
        <translation>le modèle n&apos;a pas de taille : tous ses sommets sont au même point</translation>
    </message>
</context>
<context>
    <name>ModelRTSTranformationDialog</name>
    <message>
        <source>模型刚体变换</source>
        <translation>Transformation du modèle</translation>
    </message>
    <message>
        <source>缩放X</source>
        <translation>Échelle X</translation>
    </message>
    <message>
        <source>缩放Y</source>
        <translation>Échelle Y</translation>
    </message>
    <message>
        <source>缩放Z</source>
        <translation>Échelle Z</translation>
    </message>
    <message>
        <source>平移X</source>
        <translation>Déplacer X</translation>
    </message>
    <message>
        <source>平移Y</source>
        <translation>Déplacer Y</translation>
    </message>
    <message>
        <source>平移Z</source>
        <translation>Déplacer Z</translation>
    </message>
    <message>
        <source>旋转X</source>
        <translation>Rotation X</translation>
    </message>
    <message>
        <source>旋转Y</source>
        <translation>Rotation Y</translation>
    </message>
    <message>
        <source>旋转Z</source>
        <translation>Rotation Z</translation>
    </message>
    <message>
        <source>尺寸X</source>
        <translation>Taille X</translation>
    </message>
    <message>
        <source>尺寸Y</source>
        <translation>Taille Y</translation>
    </message>
    <message>
        <source>尺寸Z</source>
        <translation>Taille Z</translation>
    </message>
</context>
<context>
    <name>NumberField</name>
    <message>
        <source>%1：请输入“最小-最大”两个数值，例如 %2（允许范围 %3）</source>
        <translation>%1 : saisissez deux valeurs sous la forme « minimum-maximum », par exemple %2 (plage autorisée %3)</translation>
    </message>
    <message>
        <source>%1：最小值 %2 大于最大值 %3</source>
        <translation>%1 : le minimum %2 est supérieur au maximum %3</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
</context>
<context>
    <name>NumberRule</name>
    <message>
        <source>%1：未填写数值（允许范围 %2）</source>
        <translation>%1 : aucune valeur saisie (plage autorisée %2)</translation>
    </message>
    <message>
        <source>%1：“%2”不是数字（允许范围 %3）</source>
        <translation>%1 : « %2 » n’est pas un nombre (plage autorisée %3)</translation>
    </message>
    <message>
        <source>%1：“%2”的写法不明确：请用“%3”作小数点，不要使用千位分隔符（允许范围 %4）</source>
        <translation>%1 : « %2 » est ambigu : utilisez « %3 » comme séparateur décimal, sans séparateur de milliers (plage autorisée %4)</translation>
    </message>
    <message>
        <source>%1：“%2”必须是整数（允许范围 %3）</source>
        <translation>%1 : « %2 » doit être un nombre entier (plage autorisée %3)</translation>
    </message>
    <message>
        <source>%1：“%2”最多只能有 %3 位小数（允许范围 %4）</source>
        <translation>%1 : « %2 » ne peut pas avoir plus de %3 décimales (plage autorisée %4)</translation>
    </message>
    <message>
        <source>%1：“%2”不在允许范围 %3 内</source>
        <translation>%1 : « %2 » est en dehors de la plage autorisée %3</translation>
    </message>
    <message>
        <source>%1：当前的值 %2 不在允许范围 %3 内</source>
        <translation>%1 : la valeur actuelle %2 est en dehors de la plage autorisée %3</translation>
    </message>
    <message>
        <source>%1：当前的值 %2 不是整数，只能按 %3 的步长标刻（允许范围 %4）</source>
        <translation>%1 : la valeur actuelle %2 n&apos;est pas un nombre entier ; le marquage ne se fait que par pas de %3 (plage autorisée %4)</translation>
    </message>
</context>
<context>
    <name>PictureFileReader</name>
    <message>
        <source>文件不存在</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>无法读取该文件</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>文件为空</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>不是可以读取的图片文件</source>
        <translation>ce n&apos;est pas un fichier d&apos;image lisible</translation>
    </message>
    <message>
        <source>图片文件不完整或已损坏</source>
        <translation>le fichier d&apos;image est incomplet ou endommagé</translation>
    </message>
    <message>
        <source>图片声明的尺寸 %1 × %2 像素远大于文件（%3 字节）所能容纳的数据，文件已损坏</source>
        <translation>l&apos;image annonce une taille de %1 × %2 pixels, bien plus que ce qu&apos;un fichier de %3 octets peut contenir ; le fichier est endommagé</translation>
    </message>
    <message>
        <source>图片有 %1 × %2 像素，需要约 %3 MiB 内存，而系统当前可用的内存只有 %4 MiB</source>
        <translation>l&apos;image compte %1 × %2 pixels et demande environ %3 Mio de mémoire, mais le système n&apos;en a que %4 Mio de libres</translation>
    </message>
    <message>
        <source>图片需要约 %1 MiB 内存，超过了环境变量 QT_IMAGEIO_MAXALLOC 设定的 %2 MiB 上限</source>
        <translation>l&apos;image demande environ %1 Mio de mémoire, plus que la limite de %2 Mio fixée par la variable d&apos;environnement QT_IMAGEIO_MAXALLOC</translation>
    </message>
</context>
<context>
    <name>PreviewDirectionSelector</name>
    <message>
        <source>定向90°旋转预览</source>
        <translation>Aperçu d&apos;orientation 90°</translation>
    </message>
    <message>
        <source>记录当前为最近</source>
        <translation>Garder l&apos;actuel comme plus récent</translation>
    </message>
    <message>
        <source>恢复到原始</source>
        <translation>Revenir à l&apos;original</translation>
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
        <translation>Revenir au plus récent</translation>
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
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>工程包已损坏：开头不完整</source>
        <translation>le paquet de projet est endommagé : son début est incomplet</translation>
    </message>
    <message>
        <source>无法创建工程的临时文件夹</source>
        <translation>impossible de créer le dossier temporaire du projet</translation>
    </message>
    <message>
        <source>工程包已损坏：第 %1 项不完整</source>
        <translation>le paquet de projet est endommagé : l&apos;entrée %1 est incomplète</translation>
    </message>
    <message>
        <source>工程包第 %1 项的文件名不可用</source>
        <translation>le nom de fichier de l&apos;entrée %1 du paquet de projet est inutilisable</translation>
    </message>
    <message>
        <source>无法写入临时文件 %1</source>
        <translation>impossible d&apos;écrire le fichier temporaire %1</translation>
    </message>
    <message>
        <source>文件名 %1 不能放入工程包</source>
        <translation>le nom de fichier %1 ne peut pas entrer dans un paquet de projet</translation>
    </message>
    <message>
        <source>文件 %1 太大，无法放入工程包</source>
        <translation>le fichier %1 est trop volumineux pour un paquet de projet</translation>
    </message>
    <message>
        <source>不是工程包</source>
        <translation>ce n&apos;est pas un paquet de projet</translation>
    </message>
    <message>
        <source>工程包第 %1 项与前面的同名项内容不同</source>
        <translation>l&apos;entrée %1 du paquet de projet porte le nom d&apos;une entrée précédente mais un autre contenu</translation>
    </message>
</context>
<context>
    <name>ProjectReader</name>
    <message>
        <source>第 %1 行：%2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>文档不完整，在此提前结束</source>
        <translation>le document est incomplet et se termine prématurément ici</translation>
    </message>
    <message>
        <source>文档在第 %1 列含有不应出现的内容</source>
        <translation>le document contient un contenu inattendu à la colonne %1</translation>
    </message>
    <message>
        <source>文档在第 %1 列格式有误</source>
        <translation>le document est mal formé à la colonne %1</translation>
    </message>
    <message>
        <source>无法创建工程的临时文件夹</source>
        <translation>impossible de créer le dossier temporaire du projet</translation>
    </message>
    <message>
        <source>工程包中没有画布文档 %1</source>
        <translation>le paquet de projet ne contient pas de document de canevas %1</translation>
    </message>
    <message>
        <source>画布文档 %1 无法读取</source>
        <translation>le document de canevas %1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>内存不足，文档无法读取</source>
        <translation>mémoire insuffisante pour lire le document</translation>
    </message>
    <message>
        <source>文档无法读取</source>
        <translation>le document ne peut pas être lu</translation>
    </message>
    <message>
        <source>不是工程文档：其中没有画布</source>
        <translation>ce n&apos;est pas un document de projet : il n&apos;a pas de canevas</translation>
    </message>
    <message>
        <source>工程的读取已中止</source>
        <translation>la lecture du projet a été interrompue</translation>
    </message>
    <message>
        <source>组的嵌套超过 %1 层</source>
        <translation>les groupes sont imbriqués sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>其轮廓超出画布 %1 个单位的范围</source>
        <translation>son contour dépasse les %1 unités que le canevas peut couvrir</translation>
    </message>
    <message>
        <source>第 %1 行：“%2”元素无法使用：%3</source>
        <translation>Ligne %1 : l&apos;élément « %2 » est inutilisable : %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Align Items</source>
        <translation>Aligner les éléments</translation>
    </message>
    <message>
        <source>Move Graphics Items</source>
        <translation>Déplacer les éléments graphiques</translation>
    </message>
    <message>
        <source>WH Graphics Items</source>
        <translation>Largeur/hauteur des éléments graphiques</translation>
    </message>
    <message>
        <source>Mirror Graphics Items</source>
        <translation>Miroir des éléments graphiques</translation>
    </message>
    <message>
        <source>设置阵列参数</source>
        <translation>Paramètres de la matrice</translation>
    </message>
</context>
<context>
    <name>QrEncoder</name>
    <message>
        <source>the text does not fit the largest symbol</source>
        <translation>le texte ne tient pas dans le plus grand symbole</translation>
    </message>
    <message>
        <source>the text cannot be encoded</source>
        <translation>le texte ne peut pas être encodé</translation>
    </message>
</context>
<context>
    <name>QrSymbolBuild</name>
    <message>
        <source>GS1 data needs &quot;(AI)&quot; groups starting with (01)</source>
        <translation>Les données GS1 exigent des groupes &quot;(AI)&quot; commençant par (01)</translation>
    </message>
    <message>
        <source>the text cannot be encoded</source>
        <translation>le texte ne peut pas être encodé</translation>
    </message>
    <message>
        <source>the encoder delivered no modules</source>
        <translation>l&apos;encodeur n&apos;a produit aucun module</translation>
    </message>
</context>
<context>
    <name>Quarvel</name>
    <message>
        <source>文件不存在</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>不支持的文件类型</source>
        <translation>ce type de fichier n&apos;est pas pris en charge</translation>
    </message>
</context>
<context>
    <name>ReliefReconstructPipeline</name>
    <message>
        <source>路径生成进度</source>
        <translation>Progression de la génération des trajets</translation>
    </message>
    <message>
        <source>任务已取消</source>
        <translation>Tâche annulée</translation>
    </message>
    <message>
        <source>生成完毕</source>
        <translation>Génération terminée</translation>
    </message>
</context>
<context>
    <name>SVGModel</name>
    <message>
        <source>元素嵌套超过 %1 层</source>
        <translation>ses éléments sont imbriqués sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>文件不完整（第 %1 行后中断）</source>
        <translation>le fichier est incomplet (il s&apos;interrompt après la ligne %1)</translation>
    </message>
    <message>
        <source>第 %1 行有 XML 错误</source>
        <translation>la ligne %1 contient une erreur XML</translation>
    </message>
    <message>
        <source>不是 SVG 图形文件</source>
        <translation>ce n&apos;est pas un dessin SVG</translation>
    </message>
    <message>
        <source>无法读取该文件</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>文件大于 %1 MiB</source>
        <translation>le fichier dépasse %1 Mio</translation>
    </message>
</context>
<context>
    <name>ShapeXmlSections</name>
    <message>
        <source>%1 x %2 个单元的阵列超过一个对象最多可有的 %3 个单元</source>
        <translation>un tableau de %1 x %2 cellules dépasse les %3 qu&apos;un objet peut avoir</translation>
    </message>
</context>
<context>
    <name>SlicingSettingsDialog</name>
    <message>
        <source>轮廓提取参数设置</source>
        <translation>Réglages d&apos;extraction des contours</translation>
    </message>
    <message>
        <source>切片法向量X</source>
        <translation>Normale de tranche X</translation>
    </message>
    <message>
        <source>切片法向量Y</source>
        <translation>Normale de tranche Y</translation>
    </message>
    <message>
        <source>切片法向量Z</source>
        <translation>Normale de tranche Z</translation>
    </message>
    <message>
        <source>层间距</source>
        <translation>Espacement des couches</translation>
    </message>
    <message>
        <source>等比缩放</source>
        <translation>Échelle uniforme</translation>
    </message>
    <message>
        <source>抖动系数</source>
        <translation>Coefficient de tramage</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5，可增强平行于切片面片的采样效果，仅作用于obj, glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5 : améliore l&apos;échantillonnage des faces parallèles aux tranches ; modèles texturés (obj, glb) uniquement&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>层合并阈值</source>
        <translation>Seuil de fusion des couches</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01，合并相邻稀疏层，减少标刻层数，仅作用于obj, glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01 : fusionne les couches creuses voisines pour marquer moins de couches ; modèles texturés (obj, glb) uniquement&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>%1、%2、%3 不能全为 0：切片平面需要一个方向。</source>
        <translation>%1, %2 et %3 ne peuvent pas être tous à 0 : le plan de découpe a besoin d&apos;une direction.</translation>
    </message>
</context>
<context>
    <name>SnapShotSettingDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>分辨率(宽×高)</source>
        <translation>Résolution (largeur × hauteur)</translation>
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
        <translation>largeur</translation>
    </message>
    <message>
        <source>高</source>
        <translation>hauteur</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>请输入文件名：图片以它为名保存。</source>
        <translation>Saisissez un nom de fichier : l&apos;image est enregistrée sous ce nom.</translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>Tip</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Trellick</name>
    <message>
        <source>校正系数不是有限数</source>
        <translation>Un coefficient de correction n&apos;est pas un nombre fini</translation>
    </message>
    <message>
        <source>正方形边长必须大于0</source>
        <translation>Le côté du carré doit être supérieur à 0</translation>
    </message>
    <message>
        <source>插入点数不能为负数</source>
        <translation>Le nombre de points insérés ne peut pas être négatif</translation>
    </message>
    <message>
        <source>视场尺寸必须大于0</source>
        <translation>La taille du champ doit être supérieure à 0</translation>
    </message>
    <message>
        <source>实际点数少于理论点数</source>
        <translation>Moins de points mesurés que le motif n&apos;en comporte</translation>
    </message>
    <message>
        <source>标定点数不能少于9个</source>
        <translation>Il faut au moins 9 points d&apos;étalonnage</translation>
    </message>
</context>
<context>
    <name>VarTextDataFile</name>
    <message>
        <source>%1 无法打开</source>
        <translation>%1 ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>%1 不是普通文件</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 无法打开：%2</source>
        <translation>%1 ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <source>%1 超过 %2 字节</source>
        <translation>%1 dépasse %2 octets</translation>
    </message>
    <message>
        <source>%1 不是 UTF-8 编码，且没有可用的 GBK 解码器</source>
        <translation>%1 n&apos;est pas en UTF-8 et aucun décodeur GBK n&apos;est disponible</translation>
    </message>
    <message>
        <source>文件含有超过 %1 行</source>
        <translation>le fichier contient plus de %1 lignes</translation>
    </message>
    <message>
        <source>文件含有超过 %1 个单元格</source>
        <translation>le fichier contient plus de %1 cellules</translation>
    </message>
    <message>
        <source>未指定数据文件</source>
        <translation>Aucun fichier de données n&apos;est indiqué</translation>
    </message>
    <message>
        <source>%1 不存在</source>
        <translation>%1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>VectorFileImporter</name>
    <message>
        <source>文件解压后的数据超过 %1 MiB 的上限</source>
        <translation>Le fichier décompressé dépasse la limite de %1 Mio</translation>
    </message>
    <message>
        <source>文件不存在: %1</source>
        <translation>Fichier introuvable : %1</translation>
    </message>
    <message>
        <source>无法打开文件: %1</source>
        <translation>Impossible d&apos;ouvrir le fichier : %1</translation>
    </message>
    <message>
        <source>未能从文件中提取到矢量路径</source>
        <translation>Aucun tracé vectoriel n&apos;a pu être lu dans le fichier</translation>
    </message>
</context>
<context>
    <name>XlsxSheetReader</name>
    <message>
        <source>%1 不是 XLSX 工作簿（不是 ZIP 压缩包）</source>
        <translation>%1 n&apos;est pas un classeur XLSX (pas une archive ZIP)</translation>
    </message>
    <message>
        <source>工作簿的部件 %1 超过 %2 字节</source>
        <translation>la partie %1 du classeur dépasse %2 octets</translation>
    </message>
    <message>
        <source>工作簿的部件 %1 无法读取：%2</source>
        <translation>la partie %1 du classeur ne peut pas être lue : %2</translation>
    </message>
    <message>
        <source>%1 中没有工作簿</source>
        <translation>%1 ne contient aucun classeur</translation>
    </message>
    <message>
        <source>%1 中没有工作表</source>
        <translation>%1 ne contient aucune feuille</translation>
    </message>
    <message>
        <source>%1 没有指明当前工作表在哪里</source>
        <translation>%1 n&apos;indique pas où se trouve sa feuille active</translation>
    </message>
    <message>
        <source>%1 含有超过 %2 个字符串</source>
        <translation>%1 contient plus de %2 chaînes</translation>
    </message>
    <message>
        <source>%1 中没有部件 %2</source>
        <translation>%1 n&apos;a pas de partie %2</translation>
    </message>
    <message>
        <source>%1 含有超过 %2 个单元格</source>
        <translation>%1 contient plus de %2 cellules</translation>
    </message>
</context>
<context>
    <name>dx_iface</name>
    <message>
        <source>本软件无法读取 DWG 图纸，请在 CAD 软件中将其另存为 DXF 格式后再导入</source>
        <translation>Ce logiciel ne peut pas lire les dessins DWG ; enregistrez le dessin au format DXF dans votre logiciel de CAO, puis importez ce fichier</translation>
    </message>
    <message>
        <source>不是 DXF 图纸</source>
        <translation>Ce n&apos;est pas un dessin DXF</translation>
    </message>
    <message>
        <source>无法打开图纸文件</source>
        <translation>Impossible d&apos;ouvrir le fichier du dessin</translation>
    </message>
    <message>
        <source>图纸文件大于 %1 字节</source>
        <translation>Le fichier du dessin dépasse %1 octets</translation>
    </message>
    <message>
        <source>图纸文件为空</source>
        <translation>Le fichier du dessin est vide</translation>
    </message>
    <message>
        <source>图纸中没有图形</source>
        <translation>Le dessin ne contient aucun élément</translation>
    </message>
</context>
</TS>
