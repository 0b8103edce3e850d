<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>AdvancedWidget</name>
    <message>
        <source>高级</source>
        <translation>Avancé</translation>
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
        <translation>[Canaux]
1. Canal R (rouge) : composante rouge de l&apos;image ; sépare les cibles rouges du fond.
2. Canal G (vert) : composante verte ; sépare les cibles vertes du fond.
3. Canal B (bleu) : composante bleue ; sépare les cibles bleues du fond.
4. Canal H (teinte) : teinte de l&apos;espace HSV, la nature de la couleur (0-179), indépendante de la luminosité ; adapté à la correspondance exacte des couleurs.
5. Canal S (saturation) : saturation de l&apos;espace HSV (0-255) ; plus elle est élevée, plus la couleur est vive ; distingue cibles unies et pâles.
6. Canal V (valeur) : luminosité de l&apos;espace HSV (0-255) ; adapté aux cibles à fort contraste clair/sombre.

[Seuil de binarisation]
Plage 0-255, appliqué aux pixels du canal choisi :
- valeur du pixel ≥ seuil → 255 (blanc)
- valeur du pixel &lt; seuil → 0 (noir)

[Reconnaissance]
1. Réduction du bruit : élimine les pixels sombres ou clairs sans intérêt et fait ressortir le contour de la cible.
2. Contraste : convertit cible et fond en noir et blanc, ce qui rend la correspondance de modèle plus précise.
3. Calcul allégé : les images binaires sont légères et reconnues un peu plus vite.
4. Scènes : canal et seuil combinés s&apos;adaptent à divers éclairages et fonds (p. ex. seuil H pour la couleur, seuil V pour la luminosité).</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>R（红色）</source>
        <translation>R (rouge)</translation>
    </message>
    <message>
        <source>G（绿色）</source>
        <translation>G (vert)</translation>
    </message>
    <message>
        <source>B（蓝色）</source>
        <translation>B (bleu)</translation>
    </message>
    <message>
        <source>H（色调）</source>
        <translation>H (teinte)</translation>
    </message>
    <message>
        <source>S（饱和度）</source>
        <translation>S (saturation)</translation>
    </message>
    <message>
        <source>V（明度）</source>
        <translation>V (valeur)</translation>
    </message>
    <message>
        <source>二值化阈值</source>
        <translation>Seuil de binarisation</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>通道: %1, 阈值: %2</source>
        <translation>Canal : %1, seuil : %2</translation>
    </message>
    <message>
        <source>还未截取模版图像</source>
        <translation>Aucune image modèle découpée</translation>
    </message>
</context>
<context>
    <name>CameraFieldRules</name>
    <message>
        <source>曝光</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>Fréquence d&apos;images</translation>
    </message>
    <message>
        <source>%1：“%2”不在相机的步长上：从 %3 起每 %4 一档（允许范围 %5）</source>
        <translation>%1 : « %2 » n&apos;est pas un des pas de la caméra : ils commencent à %3 et augmentent de %4 (plage autorisée %5)</translation>
    </message>
    <message>
        <source>%1：相机没有接受“%2”，设置未改变</source>
        <translation>%1 : la caméra n&apos;a pas accepté « %2 » ; le réglage n&apos;a pas changé</translation>
    </message>
    <message>
        <source>%1：相机接受了“%2”，但无法读回它采用的值</source>
        <translation>%1 : la caméra a accepté « %2 », mais la valeur qu&apos;elle utilise ne peut pas être relue</translation>
    </message>
    <message>
        <source>%1：相机没有采用“%2”，而是设为“%3”</source>
        <translation>%1 : la caméra n&apos;a pas retenu « %2 » et a réglé « %3 » à la place</translation>
    </message>
    <message>
        <source>曝光：%1 对应 %2 ×100 µs，超出相机的范围 %3，相机的曝光未改变</source>
        <translation>Exposition : %1 correspond à %2 ×100 µs, hors de la plage de la caméra %3 ; l&apos;exposition de la caméra n&apos;a pas changé</translation>
    </message>
    <message>
        <source>%1：“%2”不是相机的曝光档位（允许范围 %3）</source>
        <translation>%1 : « %2 » n’est pas un palier d’exposition de la caméra (plage autorisée %3)</translation>
    </message>
    <message>
        <source>设置中保存的相机曝光无效。%1。相机的曝光未改变，请在设备设置中重新选择曝光。</source>
        <translation>L’exposition de la caméra enregistrée dans les réglages n’est pas valide. %1. L’exposition de la caméra est inchangée ; choisissez de nouveau l’exposition dans les réglages de l’appareil.</translation>
    </message>
    <message>
        <source>%1，相机的曝光未改变</source>
        <translation>%1 ; l’exposition de la caméra est inchangée</translation>
    </message>
</context>
<context>
    <name>CameraMirrorCorrection</name>
    <message>
        <source>相机矫正</source>
        <translation>Étalonnage de la caméra</translation>
    </message>
    <message>
        <source>操作提示：</source>
        <translation>Instructions :</translation>
    </message>
    <message>
        <source>标定成功，准备好一张纸，在纸上绘制九个圆</source>
        <translation>Étalonnage réussi. Posez une feuille de papier pour y marquer neuf cercles</translation>
    </message>
    <message>
        <source>提示：</source>
        <translation>Remarque :</translation>
    </message>
    <message>
        <source>相机标定成功，接下来进行幅面校正。如果进行过幅面校正，可跳过该步骤</source>
        <translation>Étalonnage de la caméra réussi ; vient ensuite la correction du champ. Passez cette étape si le champ a déjà été corrigé</translation>
    </message>
    <message>
        <source>标定成功，再对标定板采集一张图像，进行幅面矫正</source>
        <translation>Étalonnage réussi. Prenez une autre image de la mire d&apos;étalonnage pour la correction du champ</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>Aucune caméra détectée</translation>
    </message>
    <message>
        <source>相机标定成功，根据实际需要选择手动矫正或视觉矫正</source>
        <translation>Étalonnage de la caméra réussi. Choisissez la correction manuelle ou par vision selon le besoin</translation>
    </message>
    <message>
        <source>相机矫正失败，请重新矫正</source>
        <translation>Échec de l&apos;étalonnage de la caméra, veuillez recommencer</translation>
    </message>
    <message>
        <source>按预览按钮进行采集图像，当前采集进度: %1 / %2</source>
        <translation>Appuyez sur Aperçu pour prendre des images ; prises jusqu&apos;ici : %1 / %2</translation>
    </message>
    <message>
        <source>正在计算矫正参数，请稍等</source>
        <translation>Calcul des paramètres d&apos;étalonnage, veuillez patienter</translation>
    </message>
    <message>
        <source>相机矫正参数完成</source>
        <translation>Paramètres d&apos;étalonnage de la caméra prêts</translation>
    </message>
    <message>
        <source>标定文件中未找到reprojection_error字段</source>
        <translation>Le fichier d&apos;étalonnage n&apos;a pas de champ reprojection_error</translation>
    </message>
    <message>
        <source>读取标定文件异常</source>
        <translation>Impossible de lire le fichier d&apos;étalonnage</translation>
    </message>
    <message>
        <source>当前重投影误差为: %1 像素</source>
        <translation>Erreur de reprojection : %1 pixels</translation>
    </message>
    <message>
        <source>未检测到角点</source>
        <translation>Aucun coin détecté</translation>
    </message>
    <message>
        <source>矫正完成</source>
        <translation>Correction terminée</translation>
    </message>
    <message>
        <source>幅面矫正成功，准备好一张纸，进行振镜矫正</source>
        <translation>Correction du champ réussie. Posez une feuille de papier pour la correction du galvo</translation>
    </message>
    <message>
        <source>矫正失败，注意光线影响，可重新执行</source>
        <translation>Échec de la correction ; vérifiez l&apos;éclairage et réessayez</translation>
    </message>
    <message>
        <source>注：</source>
        <translation>Remarque :</translation>
    </message>
    <message>
        <source>矫正失败</source>
        <translation>Échec de la correction</translation>
    </message>
    <message>
        <source>矫正完成,注意图像是否正常，可以关闭此页面</source>
        <translation>Correction terminée. Vérifiez que l&apos;image est correcte ; cette page peut être fermée</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>相机校正</source>
        <translation>Étalonnage de la caméra</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Pointeur rouge</translation>
    </message>
    <message>
        <source>幅面校正</source>
        <translation>Correction du champ</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Mise au point auto</translation>
    </message>
    <message>
        <source>使能补光灯</source>
        <translation>Activer l&apos;éclairage d&apos;appoint</translation>
    </message>
    <message>
        <source>开启补光灯</source>
        <translation>Éclairage d&apos;appoint allumé</translation>
    </message>
    <message>
        <source>曝光</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Éclairage d&apos;appoint</translation>
    </message>
    <message>
        <source>加工功率</source>
        <translation>Puissance laser</translation>
    </message>
    <message>
        <source>  %</source>
        <translation>  %</translation>
    </message>
    <message>
        <source>加工速度</source>
        <translation>Vitesse de marquage</translation>
    </message>
    <message>
        <source>（mm/s）</source>
        <translation>(mm/s)</translation>
    </message>
    <message>
        <source>重新矫正相机</source>
        <translation>Réétalonner la caméra</translation>
    </message>
    <message>
        <source>手动矫正</source>
        <translation>Correction manuelle</translation>
    </message>
    <message>
        <source>视觉矫正</source>
        <translation>Correction par vision</translation>
    </message>
    <message>
        <source>上一张</source>
        <translation>Précédente</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>范围</source>
        <translation>Plage</translation>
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
        <translation>Envoyer neuf cercles</translation>
    </message>
    <message>
        <source>抓取图像</source>
        <translation>Capturer l&apos;image</translation>
    </message>
    <message>
        <source>自动矫正</source>
        <translation>Correction auto</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>进行振镜校正</source>
        <translation>Corriger le galvo</translation>
    </message>
    <message>
        <source>相机尚未标定；准备好一张纸，在纸上绘制九个圆</source>
        <translation>La caméra n&apos;est pas encore étalonnée ; préparez une feuille de papier et marquez-y neuf cercles</translation>
    </message>
    <message>
        <source>未识别到相机设备，振镜校正只能使用手动测量的点</source>
        <translation>Aucune caméra détectée : la correction du galvanomètre ne peut utiliser que des points mesurés à la main</translation>
    </message>
    <message>
        <source>相机尚未标定；接下来进行幅面校正。如果进行过幅面校正，可跳过该步骤</source>
        <translation>La caméra n&apos;est pas encore étalonnée ; vient ensuite la correction du champ. Si le champ a déjà été corrigé, cette étape peut être sautée</translation>
    </message>
    <message>
        <source>相机尚未标定；对标定板采集一张图像，进行幅面矫正</source>
        <translation>La caméra n&apos;est pas encore étalonnée ; prenez une image de la mire d&apos;étalonnage pour corriger le champ</translation>
    </message>
</context>
<context>
    <name>CaptureGuide</name>
    <message>
        <source>第%1张</source>
        <translation>Image %1</translation>
    </message>
</context>
<context>
    <name>CorrectionFieldRules</name>
    <message>
        <source>点%1的%2坐标</source>
        <translation>Coordonnée %2 du point %1</translation>
    </message>
    <message>
        <source>系数 b_%1 第%2行</source>
        <translation>Coefficient b_%1, ligne %2</translation>
    </message>
    <message>
        <source>圆标记尺寸</source>
        <translation>Taille des cercles marqués</translation>
    </message>
    <message>
        <source>%1：“%2”必须是奇数（允许范围 %3 内的奇数）</source>
        <translation>%1 : « %2 » doit être impair (un nombre impair de %3)</translation>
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
    <name>GeneralTitleWidget</name>
    <message>
        <source>最小化</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Restaurer</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>单次识别最大匹配个数阈值，规则：
- 单张图片触发一次识别流程时，系统最多识别并输出该数量的目标
- 当识别到的目标数量达到该阈值后，立即停止识别剩余目标（即使图片中还有未识别的目标）
- 参数范围：1~∞</source>
        <translation>Nombre max. de correspondances par reconnaissance :
- une reconnaissance d&apos;une image trouve et signale au plus ce nombre de cibles
- dès que ce nombre est atteint, la reconnaissance s&apos;arrête (même si l&apos;image en contient d&apos;autres)
- plage : 1~∞</translation>
    </message>
    <message>
        <source>最低匹配分数，规则：
- 识别分数 ≥ 此值 → 判定为有效识别（保留结果）
- 识别分数 ＜ 此值 → 判定为无效识别（过滤/无法识别）
- 参数范围：0~99</source>
        <translation>Score de correspondance minimal :
- score ≥ cette valeur → correspondance valide (conservée)
- score &lt; cette valeur → pas de correspondance (écartée)
- plage : 0~99</translation>
    </message>
    <message>
        <source>匹配结果重叠比率阈值（IOU阈值），规则：
- 重叠面积占单个匹配框面积的比例，过滤模板匹配中的重复/重叠匹配结果，避免同一目标被多次识别
- 参数范围：（0% ~ 100%），推荐取值（1%~20%）</source>
        <translation>Taux de chevauchement des correspondances (seuil IOU) :
- la surface de chevauchement rapportée à un cadre de correspondance ; les correspondances répétées ou superposées sont écartées pour qu&apos;aucune cible ne soit trouvée deux fois
- plage : 0% ~ 100%, recommandé 1%~20%</translation>
    </message>
    <message>
        <source>模板匹配缺陷容忍差异比率，规则：
- 待检测区域与模板的像素差异面积占比 ≤ 此值 → 即使样品有缺角等小缺陷，仍判定为合格
- 差异面积占比 ＞ 此值 → 判定为缺陷（不合格），无法通过模板识别筛选
- 参数范围：（0% ~ 100%），推荐取值（1%~10%）</source>
        <translation>Écart toléré par rapport au modèle :
- surface différente ≤ cette part → la pièce est acceptée même avec un petit défaut (coin ébréché, etc.)
- surface différente &gt; cette part → la pièce est défectueuse et n&apos;est pas retenue
- plage : 0% ~ 100%, recommandé 1%~10%</translation>
    </message>
    <message>
        <source>视觉定位</source>
        <translation>Positionnement par vision</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>幅面矫正参数无效，请先进行幅面矫正！</source>
        <translation>Paramètres de correction du champ non valides ; corrigez d&apos;abord le champ !</translation>
    </message>
    <message>
        <source>相机打开失败，请检查相机连接或电源</source>
        <translation>Impossible d&apos;ouvrir la caméra ; vérifiez son câble et son alimentation</translation>
    </message>
    <message>
        <source>还未训练模版</source>
        <translation>Aucun modèle entraîné</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>Aucune caméra détectée</translation>
    </message>
    <message>
        <source>正在打开相机，请稍等</source>
        <translation>Ouverture de la caméra, veuillez patienter</translation>
    </message>
    <message>
        <source>坐标:</source>
        <translation>Position :</translation>
    </message>
    <message>
        <source>灰度值:</source>
        <translation>Niveau de gris :</translation>
    </message>
    <message>
        <source>Source Image Size</source>
        <translation>Taille de l&apos;image source</translation>
    </message>
    <message>
        <source>坐标：-1,-1</source>
        <translation>Position : -1,-1</translation>
    </message>
    <message>
        <source>灰度值：-</source>
        <translation>Niveau de gris : -</translation>
    </message>
    <message>
        <source>坐标：%1,%2</source>
        <translation>Position : %1,%2</translation>
    </message>
    <message>
        <source>灰度值：%1</source>
        <translation>Niveau de gris : %1</translation>
    </message>
    <message>
        <source>请选择一个通道</source>
        <translation>Veuillez choisir un canal</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>还未截取模版图像!</source>
        <translation>Aucune image modèle découpée !</translation>
    </message>
    <message>
        <source>请先点击自动生成掩码</source>
        <translation>Cliquez d&apos;abord sur Masque auto</translation>
    </message>
    <message>
        <source>Source Image Size：%1 x %2</source>
        <translation>Taille de l&apos;image source : %1 x %2</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>相机</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>标定</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>匹配分数：</source>
        <translation>Score de correspondance :</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>自动掩码</source>
        <translation>Masque auto</translation>
    </message>
    <message>
        <source>差异比率:</source>
        <translation>Taux de différence :</translation>
    </message>
    <message>
        <source>重叠比率：</source>
        <translation>Taux de chevauchement :</translation>
    </message>
    <message>
        <source>手动修正掩码</source>
        <translation>Retoucher le masque à la main</translation>
    </message>
    <message>
        <source>匹配个数：</source>
        <translation>Correspondances :</translation>
    </message>
    <message>
        <source>匹配方法</source>
        <translation>Méthode de correspondance</translation>
    </message>
    <message>
        <source>NCC模版匹配</source>
        <translation>Correspondance de modèle NCC</translation>
    </message>
    <message>
        <source>边缘特征模版匹配</source>
        <translation>Correspondance de modèle par contours</translation>
    </message>
    <message>
        <source>灰度图</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>保存模版</source>
        <translation>Enregistrer le modèle</translation>
    </message>
    <message>
        <source>取图</source>
        <translation>Prendre une photo</translation>
    </message>
    <message>
        <source>读取模版</source>
        <translation>Charger un modèle</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>训练模版</source>
        <translation>Entraîner le modèle</translation>
    </message>
    <message>
        <source>截取模版</source>
        <translation>Découper le modèle</translation>
    </message>
    <message>
        <source>保存源图像和模版图像</source>
        <translation>Enregistrer l&apos;image source et l&apos;image modèle</translation>
    </message>
    <message>
        <source>测试边缘模版匹配算法</source>
        <translation>Tester la correspondance de modèle par contours</translation>
    </message>
    <message>
        <source>查看最佳边缘点集</source>
        <translation>Afficher les meilleurs points de bord</translation>
    </message>
    <message>
        <source>金字塔模板匹配</source>
        <translation>Correspondance de modèle pyramidale</translation>
    </message>
    <message>
        <source>ORB 特征点匹配</source>
        <translation>Correspondance de points ORB</translation>
    </message>
    <message>
        <source>特征点模式融合匹配</source>
        <translation>Correspondance combinée par points caractéristiques</translation>
    </message>
    <message>
        <source>轮廓检测</source>
        <translation>Détection des contours</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>清空日志</source>
        <translation>Vider le journal</translation>
    </message>
    <message>
        <source>截取类型</source>
        <translation>Forme de découpe</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>未检测到有效样品</source>
        <translation>Aucune pièce valide détectée</translation>
    </message>
    <message>
        <source>还未添加源图像</source>
        <translation>Pas encore d&apos;image source</translation>
    </message>
    <message>
        <source>图像转换失败</source>
        <translation>Échec de la conversion d&apos;image</translation>
    </message>
    <message>
        <source>未识别到内容</source>
        <translation>Rien n&apos;a été reconnu</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Échec de la reconnaissance</translation>
    </message>
    <message>
        <source>源图像不存在：%1</source>
        <translation>Image source introuvable : %1</translation>
    </message>
    <message>
        <source>模板图像不存在：%1</source>
        <translation>Image modèle introuvable : %1</translation>
    </message>
    <message>
        <source>NCC匹配器未初始化</source>
        <translation>Le comparateur NCC n&apos;est pas initialisé</translation>
    </message>
    <message>
        <source>源图像加载失败</source>
        <translation>Impossible de charger l&apos;image source</translation>
    </message>
    <message>
        <source>模板图像加载失败</source>
        <translation>Impossible de charger l&apos;image modèle</translation>
    </message>
    <message>
        <source>训练模版失败</source>
        <translation>Échec de l&apos;entraînement du modèle</translation>
    </message>
    <message>
        <source>NCC模版匹配结果:</source>
        <translation>Résultat de la correspondance NCC :</translation>
    </message>
    <message>
        <source>NCC未识别到内容</source>
        <translation>NCC n&apos;a rien reconnu</translation>
    </message>
    <message>
        <source>边缘模版匹配结果:</source>
        <translation>Résultat de la correspondance par contours :</translation>
    </message>
    <message>
        <source>边缘匹配未识别到内容</source>
        <translation>La correspondance par contours n&apos;a rien reconnu</translation>
    </message>
    <message>
        <source>创建保存目录失败，请检查桌面权限</source>
        <translation>Impossible de créer le dossier d&apos;enregistrement ; vérifiez les droits sur le bureau</translation>
    </message>
    <message>
        <source>源图像为空，请先取图或加载图像</source>
        <translation>Pas d&apos;image source ; prenez ou chargez d&apos;abord une image</translation>
    </message>
    <message>
        <source>模板图像为空，请先截取ROI模板</source>
        <translation>Pas d&apos;image modèle ; découpez d&apos;abord un modèle ROI</translation>
    </message>
    <message>
        <source>保存成功！
文件已保存到：%1</source>
        <translation>Enregistrement réussi !
Le fichier se trouve dans : %1</translation>
    </message>
    <message>
        <source>源图像保存失败
</source>
        <translation>Impossible d&apos;enregistrer l&apos;image source
</translation>
    </message>
    <message>
        <source>模板图像保存失败
</source>
        <translation>Impossible d&apos;enregistrer l&apos;image modèle
</translation>
    </message>
    <message>
        <source>还未截取模版图像</source>
        <translation>Aucune image modèle découpée</translation>
    </message>
    <message>
        <source>训练模版成功</source>
        <translation>Modèle entraîné</translation>
    </message>
    <message>
        <source>模板图像转换失败</source>
        <translation>Échec de la conversion de l&apos;image modèle</translation>
    </message>
    <message>
        <source>边缘模板训练成功</source>
        <translation>Modèle de contours entraîné</translation>
    </message>
    <message>
        <source>尚未成功训练模版，无法保存！
请先截取ROI并点击【训练模版】。</source>
        <translation>Aucun modèle entraîné, rien à enregistrer !
Découpez d&apos;abord une ROI et cliquez sur [Entraîner le modèle].</translation>
    </message>
    <message>
        <source>从训练快照裁剪模版失败，请重新训练。</source>
        <translation>Impossible d&apos;extraire le modèle de l&apos;image d&apos;apprentissage ; veuillez refaire l&apos;apprentissage.</translation>
    </message>
    <message>
        <source>保存模板文件</source>
        <translation>Enregistrer le fichier modèle</translation>
    </message>
    <message>
        <source>模板文件 (*.zpr)</source>
        <translation>Fichiers modèle (*.zpr)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>无法打开文件进行写入!</source>
        <translation>Impossible d&apos;ouvrir le fichier en écriture !</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>模板保存成功（含训练时原图+ROI）</source>
        <translation>Modèle enregistré (avec l&apos;image d&apos;apprentissage et la ROI)</translation>
    </message>
    <message>
        <source>选择模板文件</source>
        <translation>Choisir le fichier modèle</translation>
    </message>
    <message>
        <source>无法打开模版文件!</source>
        <translation>Impossible d&apos;ouvrir le fichier modèle !</translation>
    </message>
    <message>
        <source>该模板未保存原图，无法精确还原ROI位置，请重新取图并框选ROI。</source>
        <translation>Ce modèle ne contient pas l&apos;image d&apos;origine : la ROI ne peut pas être replacée exactement ; prenez une image et tracez de nouveau la ROI.</translation>
    </message>
    <message>
        <source>模板加载成功，请检查ROI和预览图，确认无误后点击【训练模板】。</source>
        <translation>Modèle chargé. Vérifiez la ROI et l&apos;aperçu, puis cliquez sur [Entraîner le modèle].</translation>
    </message>
    <message>
        <source>位置%1: (%2, %3), 角度: %4°, 分数: %5</source>
        <translation>Position %1 : (%2, %3), angle : %4°, score : %5</translation>
    </message>
    <message>
        <source>文件：%1</source>
        <translation>Fichier : %1</translation>
    </message>
    <message>
        <source>原因：%1</source>
        <translation>Raison : %1</translation>
    </message>
    <message>
        <source>文件大于 %1 MB，不是模板文件。</source>
        <translation>Le fichier dépasse %1 Mo et n&apos;est pas un fichier de modèle.</translation>
    </message>
    <message>
        <source>文件为空。</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>文件中没有模板参数，不是模板文件。</source>
        <translation>Le fichier ne contient aucun paramètre de modèle et n&apos;est pas un fichier de modèle.</translation>
    </message>
    <message>
        <source>%1 的值“%2”不是有效的数字。</source>
        <translation>La valeur « %2 » de %1 n&apos;est pas un nombre valide.</translation>
    </message>
    <message>
        <source>%1 的值 %2 超出允许的范围。</source>
        <translation>La valeur %2 de %1 est hors de la plage autorisée.</translation>
    </message>
    <message>
        <source>%1 的图像数据已损坏。</source>
        <translation>Les données d&apos;image de %1 sont endommagées.</translation>
    </message>
    <message>
        <source>%1 的图像数据不完整：应有 %2 字节，实有 %3 字节。</source>
        <translation>Les données d&apos;image de %1 sont incomplètes : %2 octets attendus, %3 octets présents.</translation>
    </message>
    <message>
        <source>%1 的图像声称有 %2×%3 像素，超出了允许的大小或文件所含的数据。</source>
        <translation>L&apos;image de %1 annonce %2×%3 pixels, plus que la taille autorisée ou que ce que contient le fichier.</translation>
    </message>
    <message>
        <source>图像编码失败，模板文件未保存！</source>
        <translation>Impossible d&apos;encoder l&apos;image ; le fichier de modèle n&apos;a pas été enregistré !</translation>
    </message>
</context>
<context>
    <name>MaskEditorDialog</name>
    <message>
        <source>手动修正掩码（左键拖拽添加（白色）- 右键拖拽擦除（黑色））</source>
        <translation>Retoucher le masque (glisser bouton gauche pour ajouter (blanc), bouton droit pour effacer (noir))</translation>
    </message>
    <message>
        <source>左键拖拽添加（白色）
右键拖拽擦除（黑色）</source>
        <translation>Glisser avec le bouton gauche pour ajouter (blanc)
Glisser avec le bouton droit pour effacer (noir)</translation>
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
        <translation>Nombre de correspondances</translation>
    </message>
    <message>
        <source>匹配分数</source>
        <translation>Score de correspondance</translation>
    </message>
    <message>
        <source>重叠比率</source>
        <translation>Taux de recouvrement</translation>
    </message>
    <message>
        <source>差异比率</source>
        <translation>Taux de différence</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MirrorParamWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>标刻测试图形3*3</source>
        <translation>Marquer le motif de test 3×3</translation>
    </message>
    <message>
        <source>设置振镜参数</source>
        <translation>Régler les paramètres du galvo</translation>
    </message>
    <message>
        <source>XY交换</source>
        <translation>Permuter XY</translation>
    </message>
    <message>
        <source>X反向</source>
        <translation>Inverser X</translation>
    </message>
    <message>
        <source>Y反向</source>
        <translation>Inverser Y</translation>
    </message>
    <message>
        <source>标刻图形大小</source>
        <translation>Taille du motif</translation>
    </message>
    <message>
        <source>标刻测试图形</source>
        <translation>Marquer le motif de test</translation>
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
        <translation>Position :</translation>
    </message>
    <message>
        <source>灰度值：%1</source>
        <translation>Niveau de gris : %1</translation>
    </message>
</context>
<context>
    <name>NinePointsCorrection</name>
    <message>
        <source>还未加载标定图像</source>
        <translation>Aucune image d&apos;étalonnage chargée</translation>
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
    <name>USBCameraWidget</name>
    <message>
        <source>USB相机</source>
        <translation>Caméra USB</translation>
    </message>
    <message>
        <source>当前状态：</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>操作提示：</source>
        <translation>Instructions :</translation>
    </message>
    <message>
        <source>开启相机</source>
        <translation>Démarrer la caméra</translation>
    </message>
    <message>
        <source>停止相机</source>
        <translation>Arrêter la caméra</translation>
    </message>
    <message>
        <source>采集一帧图像</source>
        <translation>Capturer une image</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>曝光</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>Fréquence d&apos;images</translation>
    </message>
    <message>
        <source>翻转角度</source>
        <translation>Angle de rotation</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>相机运行中</source>
        <translation>Caméra en marche</translation>
    </message>
    <message>
        <source>可以截图，可以停止</source>
        <translation>Capture possible ; la caméra peut être arrêtée</translation>
    </message>
    <message>
        <source>相机断开</source>
        <translation>Caméra déconnectée</translation>
    </message>
    <message>
        <source>点击相机启动可使相机</source>
        <translation>Cliquez sur Démarrer la caméra pour l&apos;utiliser</translation>
    </message>
    <message>
        <source>无相机</source>
        <translation>Pas de caméra</translation>
    </message>
    <message>
        <source>相机未打开，或不提供此项设置</source>
        <translation>La caméra n&apos;est pas ouverte, ou elle ne propose pas ce réglage</translation>
    </message>
</context>
<context>
    <name>VisCorAdvanceParamWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>高斯模糊：</source>
        <translation>Flou gaussien :</translation>
    </message>
    <message>
        <source>自适应阈值：</source>
        <translation>Seuil adaptatif :</translation>
    </message>
    <message>
        <source>开运算：</source>
        <translation>Ouverture :</translation>
    </message>
    <message>
        <source>闭运算：</source>
        <translation>Fermeture :</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>高级参数设置</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>自适应阈值</source>
        <translation>Seuil adaptatif</translation>
    </message>
    <message>
        <source>高斯模糊</source>
        <translation>Flou gaussien</translation>
    </message>
    <message>
        <source>开运算</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>闭运算</source>
        <translation>Fermeture</translation>
    </message>
</context>
<context>
    <name>VisualCorrection</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>校正范围：</source>
        <translation>Plage de correction :</translation>
    </message>
    <message>
        <source>点数：</source>
        <translation>Points :</translation>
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
        <translation>Mise au point auto</translation>
    </message>
    <message>
        <source>设置振镜参数</source>
        <translation>Régler les paramètres du galvo</translation>
    </message>
    <message>
        <source>标刻校正后的矩形</source>
        <translation>Marquer le rectangle corrigé</translation>
    </message>
    <message>
        <source>工作区校正</source>
        <translation>Correction de la zone de travail</translation>
    </message>
    <message>
        <source>刷新图像</source>
        <translation>Actualiser l&apos;image</translation>
    </message>
    <message>
        <source>多点矫正</source>
        <translation>Correction multipoint</translation>
    </message>
    <message>
        <source>校正方式</source>
        <translation>Méthode de correction</translation>
    </message>
    <message>
        <source>图像旋转</source>
        <translation>Rotation de l&apos;image</translation>
    </message>
    <message>
        <source>手动点击</source>
        <translation>Clic manuel</translation>
    </message>
    <message>
        <source>手动测量</source>
        <translation>Mesure manuelle</translation>
    </message>
    <message>
        <source>视觉识别</source>
        <translation>Détection visuelle</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Reconnaissance auto</translation>
    </message>
    <message>
        <source>圆标记尺寸</source>
        <translation>Taille du repère circulaire</translation>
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
        <translation>Marquer le motif de test (cercles)</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>标刻校正后的圆</source>
        <translation>Marquer les cercles corrigés</translation>
    </message>
    <message>
        <source>视觉测量</source>
        <translation>Mesure par vision</translation>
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
        <translation>Marquer le rectangle de test</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>保存一张图像</source>
        <translation>Enregistrer une image</translation>
    </message>
    <message>
        <source>切换到手动设置</source>
        <translation>Passer en réglage manuel</translation>
    </message>
    <message>
        <source>旋转图像</source>
        <translation>Faire pivoter l&apos;image</translation>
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
        <translation>Définir les paramètres</translation>
    </message>
    <message>
        <source>切换回正常模式</source>
        <translation>Revenir au mode normal</translation>
    </message>
    <message>
        <source>显示当前设置的参数</source>
        <translation>Afficher les paramètres actuels</translation>
    </message>
    <message>
        <source>导入九点数据</source>
        <translation>Importer les données 9 points</translation>
    </message>
    <message>
        <source>打开指定参数文件</source>
        <translation>Ouvrir un fichier de paramètres</translation>
    </message>
    <message>
        <source>导入多点数据</source>
        <translation>Importer les données multipoint</translation>
    </message>
    <message>
        <source>保存参数到文件</source>
        <translation>Enregistrer les paramètres dans un fichier</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>视觉矫正</source>
        <translation>Correction par vision</translation>
    </message>
    <message>
        <source>还未进行初次校正</source>
        <translation>La première correction n&apos;a pas encore été faite</translation>
    </message>
    <message>
        <source>还未进行二次校正</source>
        <translation>La seconde correction n&apos;a pas encore été faite</translation>
    </message>
    <message>
        <source>场镜大小格式有误</source>
        <translation>Taille de lentille non valide</translation>
    </message>
    <message>
        <source>保存校正参数</source>
        <translation>Enregistrer les paramètres de correction</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>参数保存成功！
文件: </source>
        <translation>Paramètres enregistrés !
Fichier : </translation>
    </message>
    <message>
        <source>参数保存失败！</source>
        <translation>Impossible d&apos;enregistrer les paramètres !</translation>
    </message>
    <message>
        <source>选择校正参数文件</source>
        <translation>Choisir le fichier de paramètres de correction</translation>
    </message>
    <message>
        <source>参数加载失败！</source>
        <translation>Impossible de charger les paramètres !</translation>
    </message>
    <message>
        <source>参数加载并发送成功！
文件: </source>
        <translation>Paramètres chargés et envoyés !
Fichier : </translation>
    </message>
    <message>
        <source>幅面矫正参数无效，请先进行幅面矫正！</source>
        <translation>Paramètres de correction du champ non valides ; corrigez d&apos;abord le champ !</translation>
    </message>
    <message>
        <source>手动测量不足九个点</source>
        <translation>Moins de neuf points ont été mesurés</translation>
    </message>
    <message>
        <source>手动点击不足九个点</source>
        <translation>Moins de neuf points ont été cliqués</translation>
    </message>
    <message>
        <source>识别不足九个点</source>
        <translation>Moins de neuf points reconnus</translation>
    </message>
    <message>
        <source>识别不足%1个圆</source>
        <translation>Moins de %1 cercles reconnus</translation>
    </message>
    <message>
        <source>9点视觉测量成功</source>
        <translation>Mesure visuelle à 9 points réussie</translation>
    </message>
    <message>
        <source>%1点视觉测量成功</source>
        <translation>Mesure visuelle à %1 points réussie</translation>
    </message>
    <message>
        <source>九点校验成功</source>
        <translation>Vérification à 9 points réussie</translation>
    </message>
    <message>
        <source>点数请先选择为3x3</source>
        <translation>Réglez d&apos;abord les points sur 3x3</translation>
    </message>
    <message>
        <source>还未进行九点校正</source>
        <translation>La correction à 9 points n&apos;a pas encore été faite</translation>
    </message>
    <message>
        <source>二次九点校验成功</source>
        <translation>Seconde vérification à 9 points réussie</translation>
    </message>
    <message>
        <source>标记点不足%1个点</source>
        <translation>Moins de %1 points repérés</translation>
    </message>
    <message>
        <source>多点校验成功</source>
        <translation>Vérification multipoint réussie</translation>
    </message>
    <message>
        <source>多次校正参数无效</source>
        <translation>Paramètres de correction répétée non valides</translation>
    </message>
    <message>
        <source>选择九点坐标文件</source>
        <translation>Choisir le fichier de coordonnées 9 points</translation>
    </message>
    <message>
        <source>导入九点数据文件成功</source>
        <translation>Données 9 points importées</translation>
    </message>
    <message>
        <source>选择多点坐标文件</source>
        <translation>Choisir le fichier de coordonnées multipoint</translation>
    </message>
    <message>
        <source>文本文件 (*.txt);;所有文件 (*.*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>导入多点数据文件成功</source>
        <translation>Données multipoint importées</translation>
    </message>
    <message>
        <source>还未进行多次校正</source>
        <translation>La correction répétée n&apos;a pas encore été faite</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>Aucune caméra détectée</translation>
    </message>
    <message>
        <source>正在打开相机，请稍等</source>
        <translation>Ouverture de la caméra, veuillez patienter</translation>
    </message>
    <message>
        <source>工作区域校正成功</source>
        <translation>Correction de la zone de travail réussie</translation>
    </message>
    <message>
        <source>工作区域校正失败，请重新矫正</source>
        <translation>Échec de la correction de la zone de travail, veuillez recommencer</translation>
    </message>
    <message>
        <source>请先选择两个点</source>
        <translation>Choisissez d&apos;abord deux points</translation>
    </message>
    <message>
        <source>没有可旋转的图像</source>
        <translation>Aucune image à faire pivoter</translation>
    </message>
    <message>
        <source>选择旋转方式</source>
        <translation>Choisir la rotation</translation>
    </message>
    <message>
        <source>请选择旋转方式：</source>
        <translation>Sens de rotation de l&apos;image :</translation>
    </message>
    <message>
        <source>使两点连线水平</source>
        <translation>Rendre la ligne des deux points horizontale</translation>
    </message>
    <message>
        <source>使两点连线垂直</source>
        <translation>Rendre la ligne des deux points verticale</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>当前没有图像可保存</source>
        <translation>Aucune image à enregistrer</translation>
    </message>
    <message>
        <source>无法创建文件夹: </source>
        <translation>Impossible de créer le dossier : </translation>
    </message>
    <message>
        <source>原图保存失败; </source>
        <translation>Impossible d&apos;enregistrer l&apos;image d&apos;origine ; </translation>
    </message>
    <message>
        <source>无法获取视频处理线程; </source>
        <translation>Le thread vidéo n&apos;est pas disponible ; </translation>
    </message>
    <message>
        <source>校正后图像为空; </source>
        <translation>L&apos;image corrigée est vide ; </translation>
    </message>
    <message>
        <source>校正图保存失败; </source>
        <translation>Impossible d&apos;enregistrer l&apos;image corrigée ; </translation>
    </message>
    <message>
        <source>图像保存成功！
路径: %1</source>
        <translation>Image enregistrée !
Chemin : %1</translation>
    </message>
    <message>
        <source>保存过程出错: </source>
        <translation>Erreur lors de l&apos;enregistrement : </translation>
    </message>
    <message>
        <source>无法打开文件：%1</source>
        <translation>Impossible d&apos;ouvrir le fichier : %1</translation>
    </message>
    <message>
        <source>文件过大，不是校正参数文件。</source>
        <translation>Le fichier est trop volumineux pour être un fichier de paramètres de correction.</translation>
    </message>
    <message>
        <source>第%1行无法读取：%2</source>
        <translation>La ligne %1 ne peut pas être lue : %2</translation>
    </message>
    <message>
        <source>初次校正参数应各有9个，文件中为 %1。</source>
        <translation>La première correction demande 9 valeurs par axe ; le fichier en contient %1.</translation>
    </message>
    <message>
        <source>二次校正参数应各有9个或都没有，文件中为 %1。</source>
        <translation>La seconde correction demande 9 valeurs par axe ou aucune ; le fichier en contient %1.</translation>
    </message>
    <message>
        <source>正向模型参数应各有9个，文件中为 %1。</source>
        <translation>Le modèle direct demande 9 valeurs par axe ; le fichier en contient %1.</translation>
    </message>
    <message>
        <source>文件: %1</source>
        <translation>Fichier : %1</translation>
    </message>
    <message>
        <source>九点校正失败：点%1的逆向求解未收敛（偏差约 %2 mm），未发送任何参数。
请检查测量点的顺序和方向是否与理论点一致。</source>
        <translation>La correction à neuf points a échoué : la résolution inverse du point %1 n&apos;a pas convergé (écart d&apos;environ %2 mm) ; aucun paramètre n&apos;a été envoyé.
Vérifiez que les points mesurés sont dans le même ordre et le même sens que les points théoriques.</translation>
    </message>
    <message>
        <source>多点校正的结果建立在当前生效的校正之上，测量点应来自用当前校正打出的标记。
确定发送新的校正参数吗？</source>
        <translation>La correction multipoint s&apos;appuie sur la correction actuellement en vigueur : les points mesurés doivent provenir de marques faites avec cette correction.
Envoyer les nouveaux paramètres de correction ?</translation>
    </message>
    <message>
        <source>这组测量点与得出当前校正的测量点相同：再用它校正，会把同样的偏差再补偿一次。</source>
        <translation>Ces points mesurés sont ceux dont est issue la correction actuelle : corriger à nouveau avec eux compense une seconde fois le même écart.</translation>
    </message>
    <message>
        <source>文件过大，不是坐标文件。</source>
        <translation>Le fichier est trop volumineux pour être un fichier de points.</translation>
    </message>
    <message>
        <source>导入失败！%1</source>
        <translation>Échec de l&apos;importation ! %1</translation>
    </message>
    <message>
        <source>文件为空。</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>第%1行无法读作坐标：%2</source>
        <translation>La ligne %1 ne peut pas être lue comme un point : %2</translation>
    </message>
    <message>
        <source>第%1行的序号超出范围（1-9）：%2</source>
        <translation>La ligne %1 a un numéro hors de la plage 1-9 : %2</translation>
    </message>
    <message>
        <source>第%1行的序号%2重复。</source>
        <translation>La ligne %1 répète le numéro %2.</translation>
    </message>
    <message>
        <source>文件中有效点数为 %1，需要正好9个点。</source>
        <translation>Le fichier contient %1 points valides ; il en faut exactement 9.</translation>
    </message>
    <message>
        <source>文件中有效点数为 %1，需要 25、49 或 81 个点。</source>
        <translation>Le fichier contient %1 points valides ; il en faut 25, 49 ou 81.</translation>
    </message>
    <message>
        <source>校正范围</source>
        <translation>Plage de correction</translation>
    </message>
    <message>
        <source>校正参数超出范围，未发送任何参数。</source>
        <translation>Un paramètre de correction est hors plage ; aucun paramètre n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>参数文件中的校正参数超出范围，未发送任何参数。</source>
        <translation>Un paramètre de correction du fichier de paramètres est hors plage ; aucun paramètre n&apos;a été envoyé.</translation>
    </message>
</context>
<context>
    <name>WizardFieldRules</name>
    <message>
        <source>曝光</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>加工功率</source>
        <translation>Puissance de marquage</translation>
    </message>
    <message>
        <source>加工速度</source>
        <translation>Vitesse de marquage</translation>
    </message>
</context>
</TS>
