<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>AdvParamFile</name>
    <message>
        <source>喷码速度(mm/s)</source>
        <translation>Vitesse de marquage (mm/s)</translation>
    </message>
    <message>
        <source>跳转速度(mm/s)</source>
        <translation>Vitesse de saut (mm/s)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Puissance (%)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Fréquence (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Largeur d&apos;impulsion (ns)</translation>
    </message>
    <message>
        <source>跳转延时(μs)</source>
        <translation>Délai de saut (μs)</translation>
    </message>
    <message>
        <source>打点延时(μs)</source>
        <translation>Délai de point (μs)</translation>
    </message>
    <message>
        <source>喷码延时(μs)</source>
        <translation>Délai de marquage (μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>Délai d&apos;angle (μs)</translation>
    </message>
    <message>
        <source>开光延时(μs)</source>
        <translation>Délai d&apos;allumage (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Délai d&apos;extinction (μs)</translation>
    </message>
    <message>
        <source>当前笔号</source>
        <translation>Stylo actuel</translation>
    </message>
    <message>
        <source>没有保存的默认值：%1</source>
        <translation>Aucune valeur par défaut enregistrée : %1</translation>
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
        <translation>Fermer</translation>
    </message>
    <message>
        <source>修改默认标刻参数</source>
        <translation>Modifier les paramètres de marquage par défaut</translation>
    </message>
    <message>
        <source>创建配置目录失败：</source>
        <translation>Impossible de créer le dossier de configuration : </translation>
    </message>
    <message>
        <source>已创建配置目录：</source>
        <translation>Dossier de configuration créé : </translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingWidget</name>
    <message>
        <source>图层</source>
        <translation>Calque</translation>
    </message>
    <message>
        <source>恢复默认值</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>修改默认值</source>
        <translation>Modifier les valeurs par défaut</translation>
    </message>
    <message>
        <source>当前笔号</source>
        <translation>Stylo actuel</translation>
    </message>
    <message>
        <source>高级参数</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>高级参数设置</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>默认值未恢复：</source>
        <translation>Valeurs par défaut non restaurées :</translation>
    </message>
</context>
<context>
    <name>AgedMachineWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>老化时间：</source>
        <translation>Durée de rodage :</translation>
    </message>
    <message>
        <source>剩余时间：</source>
        <translation>Temps restant :</translation>
    </message>
    <message>
        <source>打标次数：</source>
        <translation>Nombre de marquages :</translation>
    </message>
</context>
<context>
    <name>AiConversion</name>
    <message>
        <source>转换超时或启动失败</source>
        <translation>La conversion a expiré ou n&apos;a pas démarré</translation>
    </message>
    <message>
        <source>输入文件不存在: %1</source>
        <translation>Fichier d&apos;entrée introuvable : %1</translation>
    </message>
    <message>
        <source>找不到 Ghostscript: %1</source>
        <translation>Ghostscript introuvable : %1</translation>
    </message>
    <message>
        <source>找不到 pdf2svg: %1</source>
        <translation>pdf2svg introuvable : %1</translation>
    </message>
    <message>
        <source>无法创建临时 PDF 文件</source>
        <translation>Impossible de créer le fichier PDF temporaire</translation>
    </message>
    <message>
        <source>无法创建临时 SVG 文件</source>
        <translation>Impossible de créer le fichier SVG temporaire</translation>
    </message>
    <message>
        <source>无法打开源文件: %1 (错误: %2)</source>
        <translation>Impossible d&apos;ouvrir le fichier source : %1 (erreur : %2)</translation>
    </message>
    <message>
        <source>无法创建目标文件: %1 (错误: %2)</source>
        <translation>Impossible de créer le fichier cible : %1 (erreur : %2)</translation>
    </message>
    <message>
        <source>Ghostscript 转换失败: %1</source>
        <translation>Échec de la conversion Ghostscript : %1</translation>
    </message>
    <message>
        <source>pdf2svg 转换失败: %1</source>
        <translation>Échec de la conversion pdf2svg : %1</translation>
    </message>
    <message>
        <source>生成的 SVG 文件无效或为空</source>
        <translation>Le fichier SVG généré est invalide ou vide</translation>
    </message>
    <message>
        <source>无法打开 SVG 文件: %1</source>
        <translation>Impossible d&apos;ouvrir le fichier SVG : %1</translation>
    </message>
    <message>
        <source>SVG 中没有找到路径数据</source>
        <translation>Le SVG ne contient aucun tracé</translation>
    </message>
</context>
<context>
    <name>AmplifyWidget</name>
    <message>
        <source>扩幅</source>
        <translation>Extension du champ</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Sens de marche</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>导程校正计算</source>
        <translation>Correction du pas</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>视觉批量打标，每次识别定位打标完成后,传输带要移动的距离</source>
        <translation>Marquage en série par vision : distance parcourue par le convoyeur après le marquage de chaque pièce reconnue</translation>
    </message>
    <message>
        <source>步进距离(mm)</source>
        <translation>Distance du pas (mm)</translation>
    </message>
    <message>
        <source>传输带当前向右走</source>
        <translation>Le convoyeur va vers la droite</translation>
    </message>
    <message>
        <source>传输带当前向左走</source>
        <translation>Le convoyeur va vers la gauche</translation>
    </message>
    <message>
        <source>1、该参数作用于传输带批量打标防重码功能,不用于改变传输带实际运行方向
2、需判断传输带当前运动走向，设置好导程参数并选择与传输带当前运动方向一致的选项</source>
        <translation>1. Ce paramètre sert à l&apos;anti-doublon du marquage en série sur convoyeur ; il ne change pas le sens de marche réel du convoyeur
2. Vérifiez le sens de marche actuel du convoyeur, réglez le pas et choisissez l&apos;option correspondant à ce sens</translation>
    </message>
    <message>
        <source>防重码</source>
        <translation>Anti-doublon</translation>
    </message>
    <message>
        <source>电机摆向</source>
        <translation>Sens du moteur</translation>
    </message>
    <message>
        <source>不旋转</source>
        <translation>Sans rotation</translation>
    </message>
    <message>
        <source>旋转90°</source>
        <translation>Rotation 90°</translation>
    </message>
</context>
<context>
    <name>AreaMirrorCorrect</name>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>Le laser n&apos;est pas connecté ; vérifiez-le et réessayez !</translation>
    </message>
    <message>
        <source>区域矫正</source>
        <translation>Correction de zone</translation>
    </message>
    <message>
        <source>平面场镜</source>
        <translation>Lentille plane</translation>
    </message>
    <message>
        <source>内雕场镜</source>
        <translation>Lentille de gravure interne</translation>
    </message>
    <message>
        <source> 区域</source>
        <translation> Zone</translation>
    </message>
    <message>
        <source> 测试</source>
        <translation> Test</translation>
    </message>
    <message>
        <source>场镜1</source>
        <translation>Lentille 1</translation>
    </message>
    <message>
        <source>场镜2</source>
        <translation>Lentille 2</translation>
    </message>
    <message>
        <source>使用校正文件</source>
        <translation>Utiliser le fichier de correction</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>视觉矫正</source>
        <translation>Correction par vision</translation>
    </message>
    <message>
        <source>未使能</source>
        <translation>Désactivé</translation>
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
        <source>工作范围</source>
        <translation>Zone de travail</translation>
    </message>
    <message>
        <source>枕型</source>
        <translation>Coussinet</translation>
    </message>
    <message>
        <source>梯形</source>
        <translation>Trapèze</translation>
    </message>
    <message>
        <source>错切</source>
        <translation>Cisaillement</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Fibre</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Lumière bleue</translation>
    </message>
    <message>
        <source>指引光</source>
        <translation>Lumière de guidage</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>振镜工作焦距</source>
        <translation>Distance de travail du galvo</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Largeur d&apos;impulsion</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>出光时间</source>
        <translation>Durée d&apos;émission</translation>
    </message>
    <message>
        <source>光点</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>连续打圆</source>
        <translation>Cercles en continu</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>振镜矫正</source>
        <translation>Correction du galvo</translation>
    </message>
    <message>
        <source>相机</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>相机矫正</source>
        <translation>Étalonnage de la caméra</translation>
    </message>
    <message>
        <source>导出相机数据</source>
        <translation>Exporter les données caméra</translation>
    </message>
    <message>
        <source>导入相机数据</source>
        <translation>Importer les données caméra</translation>
    </message>
    <message>
        <source>全局参数</source>
        <translation>Paramètres globaux</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>场镜切换</source>
        <translation>Changer de lentille</translation>
    </message>
    <message>
        <source>确定要切换到 %1 吗？</source>
        <translation>Passer à %1 ?</translation>
    </message>
    <message>
        <source>设置成功，切换到场镜1参数</source>
        <translation>Fait : paramètres de la lentille 1 utilisés</translation>
    </message>
    <message>
        <source>设置成功，切换到场镜2参数</source>
        <translation>Fait : paramètres de la lentille 2 utilisés</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>设备连接已断开，矫正参数保存失败，确认设备已连接再进行矫正!</source>
        <translation>L&apos;appareil est déconnecté et la correction n&apos;a pas été enregistrée ; connectez l&apos;appareil avant de corriger !</translation>
    </message>
    <message>
        <source>红光横向方向校正比例</source>
        <translation>Échelle horizontale du pointeur rouge</translation>
    </message>
    <message>
        <source>红光纵向方向校正比例</source>
        <translation>Échelle verticale du pointeur rouge</translation>
    </message>
    <message>
        <source>蓝光横向方向校正比例</source>
        <translation>Échelle horizontale de la lumière bleue</translation>
    </message>
    <message>
        <source>蓝光纵向方向校正比例</source>
        <translation>Échelle verticale de la lumière bleue</translation>
    </message>
    <message>
        <source>指引光横向方向校正比例</source>
        <translation>Échelle horizontale de la lumière de guidage</translation>
    </message>
    <message>
        <source>指引光纵向方向校正比例</source>
        <translation>Échelle verticale de la lumière de guidage</translation>
    </message>
    <message>
        <source>红光横向校正比例</source>
        <translation>Échelle horizontale du pointeur rouge</translation>
    </message>
    <message>
        <source>红光纵向校正比例</source>
        <translation>Échelle verticale du pointeur rouge</translation>
    </message>
    <message>
        <source>蓝光横向校正比例</source>
        <translation>Échelle horizontale de la lumière bleue</translation>
    </message>
    <message>
        <source>蓝光纵向校正比例</source>
        <translation>Échelle verticale de la lumière bleue</translation>
    </message>
    <message>
        <source>指引光光横向校正比例</source>
        <translation>Échelle horizontale de la lumière de guidage</translation>
    </message>
    <message>
        <source>无法打开场镜文件进行读取!</source>
        <translation>Impossible d&apos;ouvrir le fichier de lentille en lecture !</translation>
    </message>
    <message>
        <source>导入设置</source>
        <translation>Importer les réglages</translation>
    </message>
    <message>
        <source>配置文件 (*.ini)</source>
        <translation>Fichiers de configuration (*.ini)</translation>
    </message>
    <message>
        <source>场镜矫正参数设置导入失败!</source>
        <translation>Impossible d&apos;importer la correction de la lentille !</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>校正文件已成功导入!</source>
        <translation>Fichier de correction importé !</translation>
    </message>
    <message>
        <source>导出设置</source>
        <translation>Exporter les réglages</translation>
    </message>
    <message>
        <source>校正文件</source>
        <translation>Fichier de correction</translation>
    </message>
    <message>
        <source>标定文件导出成功</source>
        <translation>Fichier d&apos;étalonnage exporté</translation>
    </message>
    <message>
        <source>无法打开场镜文件进行写入!</source>
        <translation>Impossible d&apos;ouvrir le fichier de lentille en écriture !</translation>
    </message>
    <message>
        <source>请先连接设备!</source>
        <translation>Connectez d&apos;abord l&apos;appareil !</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>无法打开文件进行写入!</source>
        <translation>Impossible d&apos;ouvrir le fichier en écriture !</translation>
    </message>
    <message>
        <source>配置文件 (*.cfg)</source>
        <translation>Fichiers de configuration (*.cfg)</translation>
    </message>
    <message>
        <source>配置文件有错误!</source>
        <translation>Le fichier de configuration contient des erreurs !</translation>
    </message>
    <message>
        <source>光源类型未设置</source>
        <translation>Type de source non défini</translation>
    </message>
    <message>
        <source>“%1”中有控制器不接受的值，文件未导入：</source>
        <translation>« %1 » contient des valeurs que le contrôleur n’accepte pas ; le fichier n’a pas été importé :</translation>
    </message>
    <message>
        <source>还没有视觉校正参数文件</source>
        <translation>il n&apos;existe pas encore de fichier de correction vision</translation>
    </message>
    <message>
        <source>像素比例无效</source>
        <translation>l&apos;échelle des pixels n&apos;est pas valide</translation>
    </message>
    <message>
        <source>透视矩阵无效</source>
        <translation>la matrice de perspective n&apos;est pas valide</translation>
    </message>
    <message>
        <source>工作区域无效</source>
        <translation>la zone de travail n&apos;est pas valide</translation>
    </message>
    <message>
        <source>幅面比例无效</source>
        <translation>les échelles du champ ne sont pas valides</translation>
    </message>
    <message>
        <source>没有可用的相机校正：%1。
请先完成相机矫正，未向设备发送任何参数。</source>
        <translation>Aucune correction de caméra utilisable : %1.
Terminez d&apos;abord la correction de la caméra ; aucun paramètre n&apos;a été envoyé à l&apos;appareil.</translation>
    </message>
    <message>
        <source>文件：%1</source>
        <translation>Fichier : %1</translation>
    </message>
    <message>
        <source>文件中没有可导入的场镜参数，不是校正文件。</source>
        <translation>Le fichier ne contient aucune valeur de lentille de champ à importer et n&apos;est pas un fichier de correction.</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>Impossible de lire le fichier : %1</translation>
    </message>
    <message>
        <source>文件过大，不是参数文件。</source>
        <translation>Le fichier est trop volumineux pour être un fichier de paramètres.</translation>
    </message>
    <message>
        <source>文件不是参数文件（应为一个 JSON 对象）。</source>
        <translation>Le fichier n&apos;est pas un fichier de paramètres (il doit s&apos;agir d&apos;un objet JSON).</translation>
    </message>
    <message>
        <source>文件只有 %1 个参数，至少应有 %2 个。</source>
        <translation>Le fichier ne contient que %1 paramètres ; il en faut au moins %2.</translation>
    </message>
</context>
<context>
    <name>AxisPage</name>
    <message>
        <source>每转脉冲数</source>
        <translation>Impulsions par tour</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Rapport de réduction</translation>
    </message>
    <message>
        <source>电机启动速度</source>
        <translation>Vitesse de démarrage du moteur</translation>
    </message>
    <message>
        <source>振镜加速度</source>
        <translation>Accélération du galvo</translation>
    </message>
    <message>
        <source>电机默认速度</source>
        <translation>Vitesse par défaut du moteur</translation>
    </message>
    <message>
        <source>电机最大速度</source>
        <translation>Vitesse max. du moteur</translation>
    </message>
    <message>
        <source>电机加速度</source>
        <translation>Accélération du moteur</translation>
    </message>
    <message>
        <source>振镜默认速度</source>
        <translation>Vitesse par défaut du galvo</translation>
    </message>
    <message>
        <source>振镜最大速度</source>
        <translation>Vitesse max. du galvo</translation>
    </message>
    <message>
        <source>最小坐标</source>
        <translation>Position minimale</translation>
    </message>
    <message>
        <source>最大坐标</source>
        <translation>Position maximale</translation>
    </message>
    <message>
        <source>闲置电流</source>
        <translation>Courant au repos</translation>
    </message>
    <message>
        <source>运行电流</source>
        <translation>Courant de marche</translation>
    </message>
    <message>
        <source>电机运行延时</source>
        <translation>Délai de marche du moteur</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>启动速度</source>
        <translation>Vitesse de démarrage</translation>
    </message>
    <message>
        <source>加速度</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>自动调节位置速度</source>
        <translation>Vitesse de positionnement auto</translation>
    </message>
    <message>
        <source>手动调节位置速度</source>
        <translation>Vitesse de positionnement manuel</translation>
    </message>
    <message>
        <source>位置偏移</source>
        <translation>Décalage de position</translation>
    </message>
    <message>
        <source>回零速度</source>
        <translation>Vitesse de retour à l&apos;origine</translation>
    </message>
    <message>
        <source>回零启动速度</source>
        <translation>Vitesse de départ du retour à l&apos;origine</translation>
    </message>
    <message>
        <source>回零加速度</source>
        <translation>Accélération de retour à l&apos;origine</translation>
    </message>
    <message>
        <source>回零超时</source>
        <translation>Délai max. du retour à l&apos;origine</translation>
    </message>
    <message>
        <source>次原点（零点偏移）</source>
        <translation>Origine secondaire (décalage du zéro)</translation>
    </message>
    <message>
        <source>移动距离</source>
        <translation>Distance de déplacement</translation>
    </message>
</context>
<context>
    <name>CalMirrorRotia</name>
    <message>
        <source>理论值</source>
        <translation>Valeur nominale</translation>
    </message>
    <message>
        <source>实际值</source>
        <translation>Valeur mesurée</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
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
        <translation>Espacement du remplissage</translation>
    </message>
    <message>
        <source>填充角度</source>
        <translation>Angle du remplissage</translation>
    </message>
    <message>
        <source>填充缩进</source>
        <translation>Retrait du remplissage</translation>
    </message>
    <message>
        <source>最大功率%</source>
        <translation>Puissance maximale %</translation>
    </message>
</context>
<context>
    <name>ColourParamList</name>
    <message>
        <source>色号组 %1 的编号无效</source>
        <translation>le groupe de couleur %1 n&apos;a pas de numéro valide</translation>
    </message>
    <message>
        <source>色号 %1 的参数 %2 不是数字</source>
        <translation>le paramètre %2 de la couleur %1 n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>色号 %1 的颜色值无效</source>
        <translation>la valeur de couleur de la couleur %1 n&apos;est pas valide</translation>
    </message>
    <message>
        <source>文件中没有色号</source>
        <translation>le fichier ne contient aucune couleur</translation>
    </message>
    <message>
        <source>色号 %1</source>
        <translation>Couleur %1</translation>
    </message>
    <message>
        <source>色号 %1“%2”</source>
        <translation>Couleur %1 « %2 »</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>……共%1个超出范围的值</source>
        <translation>… %1 valeurs hors plage au total</translation>
    </message>
    <message>
        <source>以下色号的参数超出允许范围：</source>
        <translation>Ces couleurs ont des paramètres hors de la plage autorisée :</translation>
    </message>
</context>
<context>
    <name>CommandGate</name>
    <message>
        <source>“%1”不是控制器的命令，未发送</source>
        <translation>« %1 » n’est pas une commande du contrôleur ; rien n’a été envoyé</translation>
    </message>
    <message>
        <source>%1（%2）：没有数值，未发送</source>
        <translation>%1 (%2) : aucune valeur ; rien n’a été envoyé</translation>
    </message>
    <message>
        <source>%1（%2）：“%3”不是控制器能读的十进制数（不能有指数、十六进制、多余的前导 0 或逗号），未发送</source>
        <translation>%1 (%2) : « %3 » n’est pas un nombre décimal lisible par le contrôleur (ni exposant, ni hexadécimal, ni 0 initial superflu, ni virgule) ; rien n’a été envoyé</translation>
    </message>
    <message>
        <source>%1（%2）：“%3”必须是整数，未发送</source>
        <translation>%1 (%2) : « %3 » doit être un nombre entier ; rien n’a été envoyé</translation>
    </message>
    <message>
        <source>%1（%2）：“%3”最多只能有 %4 位小数，未发送</source>
        <translation>%1 (%2) : « %3 » ne peut pas avoir plus de %4 décimales ; rien n’a été envoyé</translation>
    </message>
    <message>
        <source>%1（%2）：“%3”不在允许范围 %4 内，未发送</source>
        <translation>%1 (%2) : « %3 » est en dehors de la plage autorisée %4 ; rien n’a été envoyé</translation>
    </message>
    <message>
        <source>测试图形的 G 代码中有未知的字“%1”，未发送</source>
        <translation>Le code G du motif de test contient un mot inconnu « %1 » ; rien n’a été envoyé</translation>
    </message>
    <message>
        <source>%1（%2）：“%3”应为 %4 个用逗号分隔的数值，未发送</source>
        <translation>%1 (%2) : « %3 » devrait compter %4 valeurs séparées par des virgules ; rien n’a été envoyé</translation>
    </message>
    <message>
        <source>%1（%2）：登录数据不是有效的 Base64 文本，未发送</source>
        <translation>%1 (%2) : les données de connexion ne sont pas un texte Base64 valide ; rien n’a été envoyé</translation>
    </message>
    <message>
        <source>%1（%2）：名称或密码为空、含有控制字符或多于一个“:”，未发送</source>
        <translation>%1 (%2) : le nom ou le mot de passe est vide ou contient un caractère de contrôle ou plus d’un « : » ; rien n’a été envoyé</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>滚轴</source>
        <translation>Rouleau</translation>
    </message>
    <message>
        <source>夹爪</source>
        <translation>Pince</translation>
    </message>
    <message>
        <source>扩展轴</source>
        <translation>Axe d’extension</translation>
    </message>
    <message>
        <source>Z轴厚度</source>
        <translation>Axe Z : épaisseur</translation>
    </message>
    <message>
        <source>Z轴移动距离</source>
        <translation>Axe Z : distance de déplacement</translation>
    </message>
    <message>
        <source>开始标刻命令</source>
        <translation>Commande de démarrage du marquage</translation>
    </message>
    <message>
        <source>开始预览命令</source>
        <translation>Commande de démarrage de l’aperçu</translation>
    </message>
    <message>
        <source>标刻模式</source>
        <translation>Mode de marquage</translation>
    </message>
    <message>
        <source>旋转轴直径</source>
        <translation>Diamètre de l’axe rotatif</translation>
    </message>
    <message>
        <source>电机运行命令</source>
        <translation>Commande de marche du moteur</translation>
    </message>
    <message>
        <source>电机轴号</source>
        <translation>Numéro d’axe du moteur</translation>
    </message>
    <message>
        <source>电机运行参数</source>
        <translation>Paramètre de marche du moteur</translation>
    </message>
    <message>
        <source>电机运行距离</source>
        <translation>Distance de marche du moteur</translation>
    </message>
    <message>
        <source>设备登录</source>
        <translation>Connexion à l’appareil</translation>
    </message>
    <message>
        <source>Wi-Fi 设置</source>
        <translation>Configuration Wi-Fi</translation>
    </message>
    <message>
        <source>控制器参数 $%1</source>
        <translation>Paramètre du contrôleur $%1</translation>
    </message>
    <message>
        <source>测试图形的 G 指令</source>
        <translation>Commande G du motif de test</translation>
    </message>
    <message>
        <source>测试图形的 M 指令</source>
        <translation>Commande M du motif de test</translation>
    </message>
    <message>
        <source>测试图形的光源（L）</source>
        <translation>Source lumineuse du motif de test (L)</translation>
    </message>
    <message>
        <source>测试图形的 X 坐标</source>
        <translation>Coordonnée X du motif de test</translation>
    </message>
    <message>
        <source>测试图形的 Y 坐标</source>
        <translation>Coordonnée Y du motif de test</translation>
    </message>
    <message>
        <source>测试图形的功率（S，0.1%）</source>
        <translation>Puissance du motif de test (S, 0,1 %)</translation>
    </message>
    <message>
        <source>测试图形的速度（F）</source>
        <translation>Vitesse du motif de test (F)</translation>
    </message>
    <message>
        <source>测试图形的频率（Q）</source>
        <translation>Fréquence du motif de test (Q)</translation>
    </message>
    <message>
        <source>测试图形的出光时间（P）</source>
        <translation>Durée d’émission du motif de test (P)</translation>
    </message>
    <message>
        <source>测试图形的脉宽（P）</source>
        <translation>Largeur d’impulsion du motif de test (P)</translation>
    </message>
    <message>
        <source>Z轴次原点</source>
        <translation>Axe Z : origine secondaire</translation>
    </message>
    <message>
        <source>Z轴位置</source>
        <translation>Axe Z : position</translation>
    </message>
    <message>
        <source>Z轴位置偏移</source>
        <translation>Axe Z : décalage de position</translation>
    </message>
    <message>
        <source>激光器%1 标刻速度</source>
        <translation>Vitesse de marquage du laser %1</translation>
    </message>
    <message>
        <source>激光器%1 跳转速度</source>
        <translation>Vitesse de saut du laser %1</translation>
    </message>
    <message>
        <source>激光器%1 功率</source>
        <translation>Puissance du laser %1</translation>
    </message>
    <message>
        <source>激光器%1 频率</source>
        <translation>Fréquence du laser %1</translation>
    </message>
    <message>
        <source>激光器%1 脉宽</source>
        <translation>Largeur d&apos;impulsion du laser %1</translation>
    </message>
    <message>
        <source>激光器%1 跳转延时</source>
        <translation>Délai de saut du laser %1</translation>
    </message>
    <message>
        <source>激光器%1 打点延时</source>
        <translation>Délai de point du laser %1</translation>
    </message>
    <message>
        <source>激光器%1 拐点延时</source>
        <translation>Délai d&apos;angle du laser %1</translation>
    </message>
    <message>
        <source>激光器%1 开光延时</source>
        <translation>Délai d&apos;allumage du laser %1</translation>
    </message>
    <message>
        <source>激光器%1 关光延时</source>
        <translation>Délai d&apos;extinction du laser %1</translation>
    </message>
    <message>
        <source>Z轴导程</source>
        <translation>Pas de l&apos;axe Z</translation>
    </message>
    <message>
        <source>Z轴回零速度</source>
        <translation>Vitesse de retour à l&apos;origine de l&apos;axe Z</translation>
    </message>
    <message>
        <source>Z轴自动速度</source>
        <translation>Vitesse automatique de l&apos;axe Z</translation>
    </message>
    <message>
        <source>Z轴手动速度</source>
        <translation>Vitesse manuelle de l&apos;axe Z</translation>
    </message>
    <message>
        <source>Z轴每转脉冲数</source>
        <translation>Impulsions par tour de l&apos;axe Z</translation>
    </message>
    <message>
        <source>Z轴减速比</source>
        <translation>Rapport de réduction de l&apos;axe Z</translation>
    </message>
    <message>
        <source>Z轴启动速度</source>
        <translation>Vitesse de démarrage de l&apos;axe Z</translation>
    </message>
    <message>
        <source>Z轴加速度</source>
        <translation>Accélération de l&apos;axe Z</translation>
    </message>
    <message>
        <source>Z轴启动速度（回零）</source>
        <translation>Vitesse de démarrage de l&apos;axe Z (retour à l&apos;origine)</translation>
    </message>
    <message>
        <source>Z轴加速度（回零）</source>
        <translation>Accélération de l&apos;axe Z (retour à l&apos;origine)</translation>
    </message>
    <message>
        <source>Z轴回零超时</source>
        <translation>Délai max. du retour à l&apos;origine de l&apos;axe Z</translation>
    </message>
    <message>
        <source>Z轴运行电流</source>
        <translation>Courant de marche de l&apos;axe Z</translation>
    </message>
    <message>
        <source>%1 每转脉冲数</source>
        <translation>%1 : impulsions par tour</translation>
    </message>
    <message>
        <source>%1 导程</source>
        <translation>%1 : pas</translation>
    </message>
    <message>
        <source>%1 减速比</source>
        <translation>%1 : rapport de réduction</translation>
    </message>
    <message>
        <source>%1 启动速度</source>
        <translation>%1 : vitesse de démarrage</translation>
    </message>
    <message>
        <source>%1 默认速度</source>
        <translation>%1 : vitesse par défaut</translation>
    </message>
    <message>
        <source>%1 最大速度</source>
        <translation>%1 : vitesse max.</translation>
    </message>
    <message>
        <source>%1 加速度</source>
        <translation>%1 : accélération</translation>
    </message>
    <message>
        <source>%1 振镜默认速度</source>
        <translation>%1 : vitesse par défaut du galvo</translation>
    </message>
    <message>
        <source>%1 振镜最大速度</source>
        <translation>%1 : vitesse max. du galvo</translation>
    </message>
    <message>
        <source>%1 振镜加速度</source>
        <translation>%1 : accélération du galvo</translation>
    </message>
    <message>
        <source>%1 运行电流</source>
        <translation>%1 : courant de marche</translation>
    </message>
    <message>
        <source>%1 待机电流</source>
        <translation>%1 : courant de veille</translation>
    </message>
    <message>
        <source>%1 运行延时</source>
        <translation>%1 : délai de marche</translation>
    </message>
    <message>
        <source>场镜1 尺寸</source>
        <translation>Taille de la lentille 1</translation>
    </message>
    <message>
        <source>场镜2 尺寸</source>
        <translation>Taille de la lentille 2</translation>
    </message>
    <message>
        <source>场镜1 畸变校正 CF%1</source>
        <translation>Correction de distorsion de la lentille 1 CF%1</translation>
    </message>
    <message>
        <source>场镜2 畸变校正 CF%1</source>
        <translation>Correction de distorsion de la lentille 2 CF%1</translation>
    </message>
    <message>
        <source>场镜1 振镜比例 CF%1</source>
        <translation>Échelle du galvo de la lentille 1 CF%1</translation>
    </message>
    <message>
        <source>场镜2 振镜比例 CF%1</source>
        <translation>Échelle du galvo de la lentille 2 CF%1</translation>
    </message>
    <message>
        <source>场镜1 偏移 OF%1</source>
        <translation>Décalage de la lentille 1 OF%1</translation>
    </message>
    <message>
        <source>场镜2 偏移 OF%1</source>
        <translation>Décalage de la lentille 2 OF%1</translation>
    </message>
    <message>
        <source>场镜1 工作距离</source>
        <translation>Distance de travail de la lentille 1</translation>
    </message>
    <message>
        <source>场镜2 工作距离</source>
        <translation>Distance de travail de la lentille 2</translation>
    </message>
    <message>
        <source>功率锁存延时时间</source>
        <translation>Délai de verrouillage puissance</translation>
    </message>
    <message>
        <source>Mo延时时间</source>
        <translation>Délai MO</translation>
    </message>
    <message>
        <source>屏幕上的光源显示</source>
        <translation>Source de lumière affichée à l&apos;écran</translation>
    </message>
    <message>
        <source>指示光位置</source>
        <translation>Position du pointeur</translation>
    </message>
    <message>
        <source>补光灯开关</source>
        <translation>Interrupteur de l&apos;éclairage d&apos;appoint</translation>
    </message>
    <message>
        <source>当前场镜</source>
        <translation>Lentille utilisée</translation>
    </message>
    <message>
        <source>脉宽频率表的行数</source>
        <translation>Lignes du tableau largeur d&apos;impulsion et fréquence</translation>
    </message>
    <message>
        <source>脉宽频率表第 %1 行</source>
        <translation>Tableau largeur d&apos;impulsion et fréquence, ligne %1</translation>
    </message>
    <message>
        <source>激光器1 功率映射 PM%1</source>
        <translation>Table de puissance du laser 1 PM%1</translation>
    </message>
    <message>
        <source>激光器2 功率映射 PM%1</source>
        <translation>Table de puissance du laser 2 PM%1</translation>
    </message>
    <message>
        <source>信号灯 SIL%1</source>
        <translation>Voyant SIL%1</translation>
    </message>
</context>
<context>
    <name>ConnectDevicesWidget</name>
    <message>
        <source>未连接设备</source>
        <translation>Aucun appareil connecté</translation>
    </message>
    <message>
        <source>设备连接方式：</source>
        <translation>Connexion :</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>设备号：</source>
        <translation>Appareil :</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>连接设备</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>正在连接网络，请稍等...</source>
        <translation>Connexion au réseau, veuillez patienter...</translation>
    </message>
    <message>
        <source>设备已连接</source>
        <translation>Appareil connecté</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>设备连接已断开，如需停止加工请按急停键</source>
        <translation>L&apos;appareil est déconnecté ; appuyez sur l&apos;arrêt d&apos;urgence pour arrêter le marquage</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>升级固件</source>
        <translation>Mettre à jour le firmware</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Connexion au réseau, veuillez patienter...</translation>
    </message>
    <message>
        <source>确认将固件发送到设备？
文件：%1
大小：%2 字节
型号：%3</source>
        <translation>Envoyer ce firmware à l&apos;appareil ?
Fichier : %1
Taille : %2 octets
Modèle : %3</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Réseau reconnecté, veuillez réessayer</translation>
    </message>
    <message>
        <source>状态：就绪</source>
        <translation>État : prêt</translation>
    </message>
    <message>
        <source>状态：空闲</source>
        <translation>État : inactif</translation>
    </message>
    <message>
        <source>状态：走边框</source>
        <translation>État : tracé du cadre</translation>
    </message>
    <message>
        <source>状态：加工中</source>
        <translation>État : marquage</translation>
    </message>
    <message>
        <source>状态：暂停</source>
        <translation>État : en pause</translation>
    </message>
    <message>
        <source>状态：报警</source>
        <translation>État : alarme</translation>
    </message>
    <message>
        <source>状态：报警（E%1）</source>
        <translation>État : alarme (E%1)</translation>
    </message>
    <message>
        <source>状态：加工完成</source>
        <translation>État : marquage terminé</translation>
    </message>
    <message>
        <source>固件文件为空</source>
        <translation>Le fichier firmware est vide</translation>
    </message>
    <message>
        <source>未连接设备或设备型号未知，无法确认固件型号</source>
        <translation>Aucun appareil connecté ou modèle inconnu : impossible de vérifier le firmware</translation>
    </message>
    <message>
        <source>固件文件名与设备型号（%1）不符</source>
        <translation>Le nom du fichier firmware ne correspond pas au modèle de l&apos;appareil (%1)</translation>
    </message>
    <message>
        <source>USB连接成功</source>
        <translation>USB connecté</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Envoi des données laser</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Échec de l&apos;envoi des données</translation>
    </message>
    <message>
        <source>打标数据生成失败：%1</source>
        <translation>Impossible de créer les données de marquage : %1</translation>
    </message>
    <message>
        <source>预览数据生成失败：%1</source>
        <translation>Impossible de créer les données d&apos;aperçu : %1</translation>
    </message>
    <message>
        <source>USB连接失败</source>
        <translation>Échec de la connexion USB</translation>
    </message>
    <message>
        <source>已连接，但未设置本站的登录密钥（LoginKey），未向控制器登录</source>
        <translation>Connecté, mais la clé de connexion du site (LoginKey) n&apos;est pas définie : pas de connexion au contrôleur</translation>
    </message>
    <message>
        <source>固件已发送，设备正在升级，请勿断电</source>
        <translation>Micrologiciel envoyé. L&apos;appareil se met à jour ; ne le mettez pas hors tension.</translation>
    </message>
    <message>
        <source>固件发送失败，请检查连接后重试</source>
        <translation>Échec de l&apos;envoi du micrologiciel. Vérifiez la connexion et réessayez.</translation>
    </message>
    <message>
        <source>所选文件是文本文件，不是固件映像</source>
        <translation>Le fichier choisi est un fichier texte, pas une image de micrologiciel.</translation>
    </message>
    <message>
        <source>打标数据生成已取消</source>
        <translation>Création des données de marquage annulée</translation>
    </message>
    <message>
        <source>预览数据生成已取消</source>
        <translation>Création des données d&apos;aperçu annulée</translation>
    </message>
    <message>
        <source>设备已重新连接，固件未发送，请重新升级固件</source>
        <translation>L’appareil est de nouveau connecté ; le micrologiciel n’a pas été envoyé. Veuillez relancer la mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>无法重新连接设备，固件未发送</source>
        <translation>Impossible de se reconnecter à l’appareil ; le micrologiciel n’a pas été envoyé</translation>
    </message>
    <message>
        <source>未连接控制器，固件未发送，请先连接设备</source>
        <translation>Aucun contrôleur n’est connecté ; le micrologiciel n’a pas été envoyé. Veuillez d’abord connecter un appareil</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>没有控制器应答</source>
        <translation>aucun contrôleur n&apos;a répondu</translation>
    </message>
    <message>
        <source>未找到控制器的USB串口</source>
        <translation>ports USB du contrôleur introuvables</translation>
    </message>
    <message>
        <source>无法打开（%1）</source>
        <translation>impossible de l&apos;ouvrir (%1)</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>connexion fermée</translation>
    </message>
    <message>
        <source>USB线已拔出或控制器已断电</source>
        <translation>câble USB débranché ou contrôleur éteint</translation>
    </message>
    <message>
        <source>当前任务可能未完成，请检查工件。</source>
        <translation>La tâche en cours n&apos;est peut-être pas terminée ; vérifiez la pièce.</translation>
    </message>
    <message>
        <source>只收到%1项参数</source>
        <translation>seulement %1 paramètres reçus</translation>
    </message>
    <message>
        <source>控制器答复“%1”</source>
        <translation>le contrôleur a répondu « %1 »</translation>
    </message>
    <message>
        <source>控制器型号“%1”未知，不知道该用哪种数据格式</source>
        <translation>le modèle de contrôleur « %1 » est inconnu ; le format de données à utiliser n&apos;est pas connu</translation>
    </message>
    <message>
        <source>%1未打开</source>
        <translation>%1 n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>上一份数据仍在发送</source>
        <translation>les données précédentes sont encore en cours d&apos;envoi</translation>
    </message>
    <message>
        <source>数据为空</source>
        <translation>les données sont vides</translation>
    </message>
    <message>
        <source>打标数据</source>
        <translation>Données de marquage</translation>
    </message>
    <message>
        <source>预览数据</source>
        <translation>Données d&apos;aperçu</translation>
    </message>
    <message>
        <source>%1未发送：%2</source>
        <translation>%1 non envoyées : %2</translation>
    </message>
    <message>
        <source>%1未发送：%2。
控制器没有收到这份数据，请检查后重新开始。</source>
        <translation>%1 non envoyées : %2.
Le contrôleur n&apos;a pas reçu ces données ; vérifiez, puis recommencez.</translation>
    </message>
    <message>
        <source>重连4次均未成功</source>
        <translation>quatre tentatives de reconnexion ont échoué</translation>
    </message>
    <message>
        <source>%1无法重新连接（%2）</source>
        <translation>impossible de reconnecter le %1 (%2)</translation>
    </message>
    <message>
        <source>状态：未知（未连接）</source>
        <translation>État : inconnu (non connecté)</translation>
    </message>
    <message>
        <source>%1秒内未收完（已收到%2项）</source>
        <translation>incomplets après %1 s (%2 reçus)</translation>
    </message>
    <message>
        <source>控制器%1秒内未应答</source>
        <translation>le contrôleur n&apos;a pas répondu en %1 s</translation>
    </message>
    <message>
        <source>控制器%1秒内未确认数据（已重发3次）</source>
        <translation>le contrôleur n&apos;a pas accusé réception des données en %1 s (renvoyées 3 fois)</translation>
    </message>
    <message>
        <source>控制器长时间无应答</source>
        <translation>le contrôleur ne répond plus depuis longtemps</translation>
    </message>
    <message>
        <source>数据连接在发送中断开</source>
        <translation>la connexion de données s&apos;est fermée pendant l&apos;envoi</translation>
    </message>
    <message>
        <source>控制器拒绝了数据（%1）</source>
        <translation>le contrôleur a refusé les données (%1)</translation>
    </message>
    <message>
        <source>%1发送失败：%2</source>
        <translation>Échec de l&apos;envoi (%1) : %2</translation>
    </message>
    <message>
        <source>%1发送失败：%2。
数据未完整送达控制器，任务不会开始。请检查后重新开始，将重新发送完整数据。</source>
        <translation>Échec de l&apos;envoi (%1) : %2.
Les données ne sont pas arrivées complètes au contrôleur ; la tâche ne démarrera pas. Vérifiez, puis recommencez ; toutes les données seront renvoyées.</translation>
    </message>
    <message>
        <source>%1已断开（%2）</source>
        <translation>%1 déconnecté (%2)</translation>
    </message>
    <message>
        <source>未找到</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>USB指令串口（%1）</source>
        <translation>Port de commande USB (%1)</translation>
    </message>
    <message>
        <source>指令端口（TCP %1）</source>
        <translation>Port de commande (TCP %1)</translation>
    </message>
    <message>
        <source>USB数据串口（%1）</source>
        <translation>Port de données USB (%1)</translation>
    </message>
    <message>
        <source>数据端口（TCP %1）</source>
        <translation>Port de données (TCP %1)</translation>
    </message>
    <message>
        <source>局域网查找（UDP %1）</source>
        <translation>Recherche sur le réseau local (UDP %1)</translation>
    </message>
    <message>
        <source>控制器参数</source>
        <translation>Paramètres du contrôleur</translation>
    </message>
    <message>
        <source>正在连接USB，请稍等...</source>
        <translation>Connexion USB en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>正在读取控制器参数，请稍等...</source>
        <translation>Lecture des paramètres du contrôleur, veuillez patienter...</translation>
    </message>
    <message>
        <source>%1已断开（%2），下次发送时自动重连</source>
        <translation>%1 déconnecté (%2) ; reconnexion automatique au prochain envoi</translation>
    </message>
    <message>
        <source>%1：%2，请检查网络后点击“查找”</source>
        <translation>%1 : %2 ; vérifiez le réseau, puis cliquez sur « Rechercher »</translation>
    </message>
    <message>
        <source>控制器参数未读完整：%1，请重新连接</source>
        <translation>Paramètres du contrôleur lus incomplètement : %1 ; veuillez vous reconnecter</translation>
    </message>
    <message>
        <source>%1连接失败：%2，请检查后重新连接</source>
        <translation>Échec de la connexion du %1 : %2 ; vérifiez-le et reconnectez-vous</translation>
    </message>
    <message>
        <source>%1已断开：%2，请检查后重新连接</source>
        <translation>%1 déconnecté : %2 ; vérifiez-le et reconnectez-vous</translation>
    </message>
    <message>
        <source>请确认控制器已开机并与电脑在同一网络，然后点击“查找”。</source>
        <translation>Vérifiez que le contrôleur est allumé et sur le même réseau que cet ordinateur, puis cliquez sur « Rechercher ».</translation>
    </message>
    <message>
        <source>请检查USB线和控制器电源，然后点击“连接”。</source>
        <translation>Vérifiez le câble USB et l&apos;alimentation du contrôleur, puis cliquez sur « Connecter ».</translation>
    </message>
    <message>
        <source>请确认控制器已开机、网线已接好，然后点击“连接”。</source>
        <translation>Vérifiez que le contrôleur est allumé et le câble réseau branché, puis cliquez sur « Connecter ».</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>Connectez d&apos;abord l&apos;appareil</translation>
    </message>
    <message>
        <source>请等连接完成后再试。</source>
        <translation>Réessayez une fois la connexion établie.</translation>
    </message>
    <message>
        <source>与控制器的连接已断开，停止指令未能发送。
如需立即停止加工，请按设备上的急停键。</source>
        <translation>La connexion au contrôleur est perdue ; la commande d&apos;arrêt n&apos;a pas pu être envoyée.
Pour arrêter le marquage immédiatement, appuyez sur l&apos;arrêt d&apos;urgence de la machine.</translation>
    </message>
    <message>
        <source>连接被拒绝</source>
        <translation>connexion refusée</translation>
    </message>
    <message>
        <source>控制器关闭了连接</source>
        <translation>le contrôleur a fermé la connexion</translation>
    </message>
    <message>
        <source>找不到该地址</source>
        <translation>adresse introuvable</translation>
    </message>
    <message>
        <source>连接超时</source>
        <translation>délai de connexion dépassé</translation>
    </message>
    <message>
        <source>网络不通</source>
        <translation>réseau inaccessible</translation>
    </message>
</context>
<context>
    <name>CustomComboBox</name>
    <message>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
</context>
<context>
    <name>CustomListWidget</name>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>向上移动</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>移动到第一个</source>
        <translation>Placer en premier</translation>
    </message>
    <message>
        <source>向下移动</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>移动到最后一个</source>
        <translation>Placer en dernier</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>设置对象名称</source>
        <translation>Nommer l&apos;objet</translation>
    </message>
    <message>
        <source>对象名称</source>
        <translation>Nom de l&apos;objet</translation>
    </message>
</context>
<context>
    <name>CuttingLayerWidget</name>
    <message>
        <source>填充</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Source laser</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Vitesse (mm/s)</translation>
    </message>
    <message>
        <source>通过计数</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>Puissance max. (%)</translation>
    </message>
    <message>
        <source>Q脉冲宽度(ns)</source>
        <translation>Largeur d&apos;impulsion Q (ns)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Fréquence (kHz)</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Lumière bleue</translation>
    </message>
    <message>
        <source>红外调Q</source>
        <translation>IR à déclenchement Q</translation>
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
        <translation>Source externe</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>层</source>
        <translation>Couche</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>速度/功率</source>
        <translation>Vitesse/puissance</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>CuttingSettingsWidget</name>
    <message>
        <source>切割设置编辑器</source>
        <translation>Éditeur des réglages de découpe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Source laser</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Fréquence (kHz)</translation>
    </message>
    <message>
        <source>速度(毫米/秒)</source>
        <translation>Vitesse (mm/s)</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>Puissance max. (%)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Largeur d&apos;impulsion (ns)</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>通过次数</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>切口偏移（毫米）</source>
        <translation>Décalage de saignée (mm)</translation>
    </message>
    <message>
        <source>（关）</source>
        <translation>(désactivé)</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Activer le remplissage</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Retrait</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Type de remplissage</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Remplissage par lignes</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Remplissage unidirectionnel</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Remplissage bidirectionnel</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Remplissage zigzag</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Remplissage bidirectionnel optimisé</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Remplissage zigzag optimisé</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Lumière bleue</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Fibre</translation>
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
        <translation>Source externe</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>(关)</source>
        <translation>(désactivé)</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Vers l&apos;extérieur</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Vers l&apos;intérieur</translation>
    </message>
    <message>
        <source>%1：“%2”不是数值（允许范围 %3）</source>
        <translation>%1 : « %2 » n&apos;est pas un nombre (plage autorisée %3)</translation>
    </message>
    <message>
        <source>%1：功率以 1% 为单位，%2 不是整数（允许范围 %3）</source>
        <translation>%1 : la puissance se règle par pas de 1 % ; %2 n&apos;est pas un nombre entier (plage autorisée %3)</translation>
    </message>
</context>
<context>
    <name>DateMappingTableWidget</name>
    <message>
        <source>周一</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>周二</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>周三</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>周日</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>自定义对应映射表</source>
        <translation>Table de correspondance personnalisée</translation>
    </message>
    <message>
        <source>修改对应值</source>
        <translation>Modifier la valeur associée</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>年-自定义</source>
        <translation>Année - personnalisé</translation>
    </message>
    <message>
        <source>月-自定义</source>
        <translation>Mois - personnalisé</translation>
    </message>
    <message>
        <source>日-自定义</source>
        <translation>Jour - personnalisé</translation>
    </message>
    <message>
        <source>星期(x)-自定义</source>
        <translation>Jour de semaine (x) - personnalisé</translation>
    </message>
    <message>
        <source>小时-自定义</source>
        <translation>Heure - personnalisé</translation>
    </message>
    <message>
        <source>分钟-自定义</source>
        <translation>Minute - personnalisé</translation>
    </message>
    <message>
        <source>秒-自定义</source>
        <translation>Seconde - personnalisé</translation>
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
        <source>保存失败</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>DeviceInformationWidget</name>
    <message>
        <source>设备配置</source>
        <translation>Réglages de l&apos;appareil</translation>
    </message>
    <message>
        <source>Z轴</source>
        <translation>Axe Z</translation>
    </message>
    <message>
        <source>滚轴</source>
        <translation>Rouleau</translation>
    </message>
    <message>
        <source>夹爪</source>
        <translation>Pince</translation>
    </message>
    <message>
        <source>扩幅</source>
        <translation>Extension du champ</translation>
    </message>
    <message>
        <source>视觉</source>
        <translation>Vision</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>DeviceParamFields</name>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>%1：“%2”不在允许范围 %3 内，未发送</source>
        <translation>%1 : « %2 » est hors de la plage autorisée %3 ; non envoyé.</translation>
    </message>
    <message>
        <source>%1：未填写数值（允许范围 %2），未发送</source>
        <translation>%1 : aucune valeur saisie (plage autorisée %2), non envoyé</translation>
    </message>
    <message>
        <source>%1：“%2”不是数字（允许范围 %3），未发送</source>
        <translation>%1 : « %2 » n’est pas un nombre (plage autorisée %3), non envoyé</translation>
    </message>
    <message>
        <source>%1，未发送</source>
        <translation>%1 ; non envoyé</translation>
    </message>
</context>
<context>
    <name>DisclaimerDialog</name>
    <message>
        <source>免责声明</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>&lt;p&gt;1&lt;/p&gt;</source>
        <translation>&lt;p&gt;1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>Accepter</translation>
    </message>
</context>
<context>
    <name>DrawToolBar</name>
    <message>
        <source>文本</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Code 2D</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>抓取</source>
        <translation>Capturer</translation>
    </message>
    <message>
        <source>绘画</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>浮雕</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>素材</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>延时器</source>
        <translation>Temporisation</translation>
    </message>
    <message>
        <source>打彩</source>
        <translation>Marquage couleur</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polyligne</translation>
    </message>
    <message>
        <source>贝塞尔曲线</source>
        <translation>Courbe de Bézier</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Rectangle arrondi</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>五边形</source>
        <translation>Pentagone</translation>
    </message>
    <message>
        <source>六边形</source>
        <translation>Hexagone</translation>
    </message>
    <message>
        <source>灰度图</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>3D图</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>打开图片</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>*.jpg *.png *.bmp</source>
        <translation>*.jpg *.png *.bmp</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>无法添加条形码或二维码：以下字体文件夹中没有字体文件。
%1
请放入字体文件后重新启动软件。</source>
        <translation>Impossible d&apos;ajouter un code-barres ou un code 2D : ces dossiers de polices ne contiennent aucun fichier de police.
%1
Placez-y des fichiers de police et redémarrez le logiciel.</translation>
    </message>
    <message>
        <source>3DMark</source>
        <translation>Gravure 3D</translation>
    </message>
    <message>
        <source>文件中没有可添加的对象</source>
        <translation>Le fichier ne contient aucun objet à ajouter</translation>
    </message>
    <message>
        <source>未能添加文件 %1：%2</source>
        <translation>Impossible d&apos;ajouter le fichier %1 : %2</translation>
    </message>
    <message>
        <source>%1 个轮廓超出坐标范围</source>
        <translation>%1 contour(s) hors de la plage de coordonnées</translation>
    </message>
    <message>
        <source>%1 个轮廓含有无效数值</source>
        <translation>%1 contour(s) avec des valeurs numériques invalides</translation>
    </message>
    <message>
        <source>；</source>
        <translation> ; </translation>
    </message>
    <message>
        <source>已添加文件 %1，其中 %2 个轮廓被略去：%3</source>
        <translation>Fichier %1 ajouté ; %2 de ses contours ont été omis : %3</translation>
    </message>
    <message>
        <source>无法读取该文件</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 等 %2 个文件</source>
        <translation>%1 et d&apos;autres, %2 fichiers au total</translation>
    </message>
    <message>
        <source>不支持的文件类型</source>
        <translation>ce type de fichier n&apos;est pas pris en charge</translation>
    </message>
    <message>
        <source>（未读取：%1）</source>
        <translation> (non lu : %1)</translation>
    </message>
    <message>
        <source>已添加文件 %1，以下内容未读取：%2</source>
        <translation>Fichier %1 ajouté ; non lu : %2</translation>
    </message>
    <message>
        <source>；以下内容未读取：%1</source>
        <translation> ; non lu : %1</translation>
    </message>
    <message>
        <source>%1 个文字</source>
        <translation>%1 texte(s)</translation>
    </message>
    <message>
        <source>%1 个图像</source>
        <translation>%1 image(s)</translation>
    </message>
    <message>
        <source>%1 个点</source>
        <translation>%1 point(s)</translation>
    </message>
    <message>
        <source>%1 个填充图案</source>
        <translation>%1 hachure(s)</translation>
    </message>
    <message>
        <source>%1 条射线</source>
        <translation>%1 demi-droite(s)</translation>
    </message>
    <message>
        <source>%1 条构造线</source>
        <translation>%1 ligne(s) de construction</translation>
    </message>
    <message>
        <source>%1 个宽线</source>
        <translation>%1 trace(s)</translation>
    </message>
    <message>
        <source>%1 个三维面</source>
        <translation>%1 face(s) 3D</translation>
    </message>
    <message>
        <source>%1 个尺寸标注</source>
        <translation>%1 cote(s)</translation>
    </message>
    <message>
        <source>%1 条引线</source>
        <translation>%1 ligne(s) de repère</translation>
    </message>
    <message>
        <source>%1 个无法绘制的引用</source>
        <translation>%1 référence(s) impossible(s) à dessiner</translation>
    </message>
</context>
<context>
    <name>ExportMaterialTestingWidget</name>
    <message>
        <source>导出材料测试预设</source>
        <translation>Exporter des préréglages de test matériau</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>Inverser la sélection</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>导入材料测试预设</source>
        <translation>Importer des préréglages de test matériau</translation>
    </message>
    <message>
        <source>导出预设文件</source>
        <translation>Exporter le fichier de préréglages</translation>
    </message>
    <message>
        <source>PELK 文件 (*.pelk)</source>
        <translation>Fichiers PELK (*.pelk)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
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
    <name>FillWidget</name>
    <message>
        <source>填充</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Activer le remplissage</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Remplissage par lignes</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Retrait</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Type de remplissage</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Remplissage unidirectionnel</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Remplissage bidirectionnel</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Remplissage zigzag</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Remplissage bidirectionnel optimisé</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Remplissage zigzag optimisé</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>填充线间距不能为 0 或负数！</source>
        <translation>L&apos;espacement des hachures ne peut pas être nul ou négatif !</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>正在生成填充…</source>
        <translation>Génération du remplissage…</translation>
    </message>
</context>
<context>
    <name>GeneralSettingWidget</name>
    <message>
        <source>对象名称：</source>
        <translation>Nom de l&apos;objet :</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>GeneralTitleWidget</name>
    <message>
        <source>最小化</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Agrandir</translation>
    </message>
</context>
<context>
    <name>GrabPlateWidget</name>
    <message>
        <source>夹爪</source>
        <translation>Pince</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Sens de marche</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>电机摆向</source>
        <translation>Sens du moteur</translation>
    </message>
    <message>
        <source>横着放</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>竖着放</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>直径</source>
        <translation>Diamètre</translation>
    </message>
</context>
<context>
    <name>HelpWidget</name>
    <message>
        <source>软件信息</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>硬件版本</source>
        <translation>Version matérielle</translation>
    </message>
    <message>
        <source>内核版本</source>
        <translation>Version du noyau</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Version du logiciel</translation>
    </message>
    <message>
        <source>固件版本</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>双击显示SN条形码</source>
        <translation>Double-clic pour afficher le code-barres du n° de série</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWindow</name>
    <message>
        <source>图像预览</source>
        <translation>Aperçu de l&apos;image</translation>
    </message>
    <message>
        <source>打开相机</source>
        <translation>Ouvrir la caméra</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>ImgRCLibrary</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>选择素材文件</source>
        <translation>Choisir un fichier de ressources</translation>
    </message>
    <message>
        <source>支持文件(*.jpg *.jpeg *.png *.bmp *.gif *.dxf *.cad *.svg *.plt *.ai *.nc)</source>
        <translation>Fichiers pris en charge (*.jpg *.jpeg *.png *.bmp *.gif *.dxf *.cad *.svg *.plt *.ai *.nc)</translation>
    </message>
    <message>
        <source>选择图片库文件夹</source>
        <translation>Choisir le dossier de la bibliothèque d&apos;images</translation>
    </message>
    <message>
        <source>从列表移除</source>
        <translation>Retirer de la liste</translation>
    </message>
</context>
<context>
    <name>ImportProgress</name>
    <message>
        <source>正在读取 %1 …</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importer</translation>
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
        <translation>Pas (mm)</translation>
    </message>
    <message>
        <source>列数</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>行数</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>中心列距(mm)</source>
        <translation>Pas des colonnes (mm)</translation>
    </message>
    <message>
        <source>中心行距(mm)</source>
        <translation>Pas des lignes (mm)</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>偏移X(mm)</source>
        <translation>Décalage X (mm)</translation>
    </message>
    <message>
        <source>偏移Y(mm)</source>
        <translation>Décalage Y (mm)</translation>
    </message>
    <message>
        <source>红光指引</source>
        <translation>Pointeur rouge</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>阵列的副本过多：%1 列 × %2 行共 %3 个，最多 %4 个。</source>
        <translation>Trop de copies dans la matrice : %1 colonnes × %2 lignes en font %3 ; le maximum est de %4.</translation>
    </message>
    <message>
        <source>%1：阵列只有一个单元格，没有可偏移的单元格；请先把列数或行数设为 2 以上</source>
        <translation>%1 : la matrice n&apos;a qu&apos;une cellule, il n&apos;y a aucune cellule à décaler ; réglez d&apos;abord les colonnes ou les lignes sur 2 ou plus</translation>
    </message>
    <message>
        <source>%1：没有选中要偏移的单元格；请先在左侧预览中点选单元格</source>
        <translation>%1 : aucune cellule à décaler n&apos;est sélectionnée ; cliquez d&apos;abord sur les cellules dans l&apos;aperçu à gauche</translation>
    </message>
</context>
<context>
    <name>JobChecks</name>
    <message>
        <source>开始失败</source>
        <translation>Échec du démarrage</translation>
    </message>
    <message>
        <source>走边框失败</source>
        <translation>Échec du tracé du cadre</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>Connectez d&apos;abord l&apos;appareil</translation>
    </message>
    <message>
        <source>%1的“%2”页</source>
        <translation>%1, onglet « %2 »</translation>
    </message>
    <message>
        <source>“%1”页</source>
        <translation>Onglet « %1 »</translation>
    </message>
    <message>
        <source>预览的边框用指引光画出</source>
        <translation>le contour de l&apos;aperçu est tracé avec la lumière de guidage</translation>
    </message>
    <message>
        <source>打标数据使用这组比例</source>
        <translation>les données de marquage utilisent cette échelle</translation>
    </message>
    <message>
        <source>%1的比例（%2）：%3</source>
        <translation>%1 – échelle (%2) : %3</translation>
    </message>
    <message>
        <source>控制器没有报告这个任务要用的振镜比例，所有点都会落在场的中心：</source>
        <translation>Le contrôleur n&apos;indique pas l&apos;échelle de galvo qu&apos;utilise ce travail ; tous les points tomberaient au centre du champ :</translation>
    </message>
    <message>
        <source>请在“设置 &gt; 矫正”中设置后再试。</source>
        <translation>Réglez-la dans « Paramètres &gt; Correction » puis réessayez.</translation>
    </message>
    <message>
        <source>控制器也没有报告激光器类型（$LATY），请在“设置 &gt; 激光器”中设置。</source>
        <translation>Le contrôleur n&apos;indique pas non plus le type de laser ($LATY) ; réglez-le dans « Paramètres &gt; Laser ».</translation>
    </message>
    <message>
        <source>未发送任何数据。</source>
        <translation>Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>第%1个对象</source>
        <translation>Objet %1</translation>
    </message>
    <message>
        <source>模型</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>以下对象的坐标超出了打标数据能表示的范围，未发送任何数据：</source>
        <translation>Ces objets ont des coordonnées au-delà de ce que les données de marquage peuvent contenir ; rien n&apos;a été envoyé :</translation>
    </message>
    <message>
        <source>超出打标范围</source>
        <translation>Hors du champ de marquage</translation>
    </message>
    <message>
        <source>%1个对象超出了振镜的打标范围，最远超出 %2 mm，超出的部分不会标在画布上的位置。
是否继续？</source>
        <translation>%1 objet(s) dépassent le champ de marquage du galvo, jusqu&apos;à %2 mm ; les parties au-delà ne seront pas marquées là où le canevas les montre.
Continuer ?</translation>
    </message>
    <message>
        <source>以下条码无法生成，未发送任何数据：</source>
        <translation>Ces codes-barres ne peuvent pas être générés ; rien n&apos;a été envoyé :</translation>
    </message>
    <message>
        <source>%1“%2”：字体 %3 中没有 %4</source>
        <translation>%1 « %2 » : la police %3 ne contient pas %4</translation>
    </message>
    <message>
        <source>以下对象含有所选字体中没有的字符，这些字符将无法标刻，未发送任何数据：</source>
        <translation>Ces objets contiennent des caractères absents de leur police, qui ne peuvent pas être marqués ; rien n&apos;a été envoyé :</translation>
    </message>
    <message>
        <source>请为这些对象选择包含这些字符的字体后再试。</source>
        <translation>Choisissez pour ces objets une police contenant ces caractères, puis réessayez.</translation>
    </message>
    <message>
        <source>这个任务中没有要标刻的内容，未发送任何数据。</source>
        <translation>Ce travail n&apos;a rien à marquer ; rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>所有对象的“是否加工”都设为“否”。</source>
        <translation>Tous les objets ont « Traiter » réglé sur « Non ».</translation>
    </message>
    <message>
        <source>……共%1个对象</source>
        <translation>… %1 objets en tout</translation>
    </message>
    <message>
        <source>以下对象没有要标刻的填充线或轮廓：</source>
        <translation>Ces objets n&apos;ont ni lignes de remplissage ni contour à marquer :</translation>
    </message>
    <message>
        <source>请为它们打开填充（间距大于 0）或轮廓后再试。</source>
        <translation>Activez leur remplissage (avec un espacement supérieur à 0) ou leur contour, puis réessayez.</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>以下对象的填充未能生成，未发送任何数据：</source>
        <translation>Le remplissage des objets suivants n&apos;a pas pu être généré ; aucune donnée n&apos;a été envoyée :</translation>
    </message>
    <message>
        <source>请加大填充间距或缩小对象后再试。</source>
        <translation>Augmentez l&apos;espacement du remplissage ou réduisez les objets, puis réessayez.</translation>
    </message>
    <message>
        <source>以下对象的源文件在工程中找不到，这些对象没有可标刻的内容，未发送任何数据：</source>
        <translation>Les fichiers source des objets suivants sont absents du projet ; ces objets n&apos;ont donc rien à marquer. Rien n&apos;a été envoyé :</translation>
    </message>
    <message>
        <source>请重新导入这些文件，或删除这些对象后再试。</source>
        <translation>Importez de nouveau ces fichiers ou supprimez ces objets, puis réessayez.</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Fréquence (kHz)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>控制器没有报告激光器类型（$LATY），不知道测试图形会用哪个激光器标出。</source>
        <translation>Le contrôleur n’a pas indiqué le type de laser ($LATY) : on ne sait pas avec quel laser le motif de test serait marqué.</translation>
    </message>
    <message>
        <source>请在“设置 &gt; 激光器”中设置后再试。</source>
        <translation>Réglez-le dans « Paramètres &gt; Laser » puis réessayez.</translation>
    </message>
    <message>
        <source>以下对象的图片或图纸没有被完整读取，这些对象没有可标刻的内容，未发送任何数据：</source>
        <translation>L&apos;image ou le dessin des objets suivants n&apos;a jamais été lu en entier ; ces objets n&apos;ont rien à marquer. Rien n&apos;a été envoyé :</translation>
    </message>
    <message>
        <source>以下对象的参数超出允许范围，未发送任何数据：</source>
        <translation>Les paramètres de ces objets sont en dehors de leur plage autorisée ; rien n’a été envoyé :</translation>
    </message>
    <message>
        <source>请在标刻面板中改正后再试。</source>
        <translation>Corrigez-les dans le panneau de marquage, puis réessayez.</translation>
    </message>
    <message>
        <source>以下颜色的参数超出允许范围，未发送任何数据：</source>
        <translation>Ces couleurs ont des paramètres hors de la plage autorisée ; rien n&apos;a été envoyé :</translation>
    </message>
    <message>
        <source>请在彩图打标的“高级”中改正这些颜色后再试。</source>
        <translation>Corrigez ces couleurs dans « Avancé » du marquage d&apos;image couleur, puis réessayez.</translation>
    </message>
    <message>
        <source>填充%1：</source>
        <translation>Remplissage %1 : </translation>
    </message>
    <message>
        <source>填充：</source>
        <translation>Remplissage : </translation>
    </message>
    <message>
        <source>%1（图层“%2”）</source>
        <translation>%1 (calque « %2 »)</translation>
    </message>
</context>
<context>
    <name>LaserParamRanges</name>
    <message>
        <source>%1 应在 %2 ~ %3 之间（脉宽 %4 的上限）</source>
        <translation>%1 doit être compris entre %2 et %3 (limite de la largeur d&apos;impulsion %4)</translation>
    </message>
    <message>
        <source>%1 应在 %2 ~ %3 之间</source>
        <translation>%1 doit être compris entre %2 et %3</translation>
    </message>
    <message>
        <source>%1 应大于 %2 且不超过 %3</source>
        <translation>%1 doit être supérieur à %2 et au plus %3</translation>
    </message>
</context>
<context>
    <name>LaserProgressDialog</name>
    <message>
        <source>正在处理中...</source>
        <translation>Traitement en cours...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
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
        <translation>Source laser 0</translation>
    </message>
    <message>
        <source>激光光源1</source>
        <translation>Source laser 1</translation>
    </message>
    <message>
        <source>指引光</source>
        <translation>Lumière de guidage</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Source laser</translation>
    </message>
    <message>
        <source>指引速度(mm/s)</source>
        <translation>Vitesse du pointeur (mm/s)</translation>
    </message>
    <message>
        <source>喷码速度(mm/s)</source>
        <translation>Vitesse de marquage (mm/s)</translation>
    </message>
    <message>
        <source>跳转速度(mm/s)</source>
        <translation>Vitesse de saut (mm/s)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Puissance (%)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Fréquence (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Largeur d&apos;impulsion (ns)</translation>
    </message>
    <message>
        <source>跳转延时(μs)</source>
        <translation>Délai de saut (μs)</translation>
    </message>
    <message>
        <source>打点延时(μs)</source>
        <translation>Délai de point (μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>Délai d&apos;angle (μs)</translation>
    </message>
    <message>
        <source>开光延时(μs)</source>
        <translation>Délai d&apos;allumage (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Délai d&apos;extinction (μs)</translation>
    </message>
    <message>
        <source>激光参数默认</source>
        <translation>Paramètres laser par défaut</translation>
    </message>
    <message>
        <source>功率映射</source>
        <translation>Correspondance de puissance</translation>
    </message>
    <message>
        <source>UV参数</source>
        <translation>Paramètres UV</translation>
    </message>
    <message>
        <source>PWM反相</source>
        <translation>Inverser PWM</translation>
    </message>
    <message>
        <source>GATE反相</source>
        <translation>Inverser GATE</translation>
    </message>
    <message>
        <source>MOPA参数</source>
        <translation>Paramètres MOPA</translation>
    </message>
    <message>
        <source>功率锁存延时时间(μs)</source>
        <translation>Délai de verrouillage puissance (μs)</translation>
    </message>
    <message>
        <source>Mo延时时间(ms)</source>
        <translation>Délai MO (ms)</translation>
    </message>
    <message>
        <source>脉宽频率参数表</source>
        <translation>Table largeur d&apos;impulsion / fréquence</translation>
    </message>
    <message>
        <source>激光器状态输入</source>
        <translation>Entrées d&apos;état du laser</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>S1反相</source>
        <translation>Inverser S1</translation>
    </message>
    <message>
        <source>S2反相</source>
        <translation>Inverser S2</translation>
    </message>
    <message>
        <source>外部光源</source>
        <translation>Source externe</translation>
    </message>
    <message>
        <source>预电离</source>
        <translation>Pré-ionisation</translation>
    </message>
    <message>
        <source>预电离频率</source>
        <translation>Fréquence de pré-ionisation</translation>
    </message>
    <message>
        <source>预电离功率</source>
        <translation>Puissance de pré-ionisation</translation>
    </message>
    <message>
        <source>红光控制输出</source>
        <translation>Sortie du pointeur rouge</translation>
    </message>
    <message>
        <source>指引红光(RL1)常出光</source>
        <translation>Pointeur rouge de guidage (RL1) toujours allumé</translation>
    </message>
    <message>
        <source>对焦红光(RL2)常出光</source>
        <translation>Pointeur rouge de mise au point (RL2) toujours allumé</translation>
    </message>
    <message>
        <source>Fiber</source>
        <translation>Fibre</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
</context>
<context>
    <name>LayerFileParams</name>
    <message>
        <source>图层文件“%1”的填充间距“%2”不是大于 0 的数值（允许范围 %3）</source>
        <translation>L&apos;espacement de remplissage « %2 » du fichier de calque « %1 » n&apos;est pas un nombre supérieur à 0 (plage autorisée %3)</translation>
    </message>
</context>
<context>
    <name>LiftPulses</name>
    <message>
        <source>步进深度 %1 mm 无法由Z轴走出：每个脉冲 %2 mm，最接近的深度为 %3 mm 和 %4 mm，请输入其中之一。</source>
        <translation>L&apos;axe Z ne peut pas parcourir une profondeur de pas de %1 mm : une impulsion vaut %2 mm, les profondeurs les plus proches sont %3 mm et %4 mm ; saisissez l&apos;une d&apos;elles.</translation>
    </message>
</context>
<context>
    <name>ListItemDelegate</name>
    <message>
        <source>蓝光</source>
        <translation>Lumière bleue</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Pointeur rouge</translation>
    </message>
    <message>
        <source>红光/蓝光</source>
        <translation>Lumière rouge/bleue</translation>
    </message>
</context>
<context>
    <name>MarerialCutPreviewWindow</name>
    <message>
        <source>预览</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Speed: %1 毫米/秒</source>
        <translation>Vitesse : %1 mm/s</translation>
    </message>
    <message>
        <source>Frequency: %1 kHz</source>
        <translation>Fréquence : %1 kHz</translation>
    </message>
    <message>
        <source>Pulse: %1 ns</source>
        <translation>Impulsion : %1 ns</translation>
    </message>
</context>
<context>
    <name>MarkColoursAdvanceWidget</name>
    <message>
        <source>粉色</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>青蓝色</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>浅黄绿色</source>
        <translation>Jaune-vert clair</translation>
    </message>
    <message>
        <source>渐变粉</source>
        <translation>Dégradé rose</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>粉褐色</source>
        <translation>Brun rosé</translation>
    </message>
    <message>
        <source>橙白色</source>
        <translation>Orange-blanc</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>颜色色号：</source>
        <translation>Numéro de couleur :</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>修改颜色色号</source>
        <translation>Modifier le numéro de couleur</translation>
    </message>
    <message>
        <source>修改色号名称</source>
        <translation>Renommer la couleur</translation>
    </message>
    <message>
        <source>修改标刻参数</source>
        <translation>Modifier les paramètres de marquage</translation>
    </message>
    <message>
        <source>修改填充参数</source>
        <translation>Modifier les paramètres de remplissage</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>导入配置文件</source>
        <translation>Importer un fichier de configuration</translation>
    </message>
    <message>
        <source>导出配置文件</source>
        <translation>Exporter un fichier de configuration</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请先选择一个颜色项</source>
        <translation>Choisissez d&apos;abord une couleur</translation>
    </message>
    <message>
        <source>选中的项无效</source>
        <translation>L&apos;entrée choisie n&apos;est pas valide</translation>
    </message>
    <message>
        <source>新颜色%1</source>
        <translation>Nouvelle couleur %1</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>设置颜色名称</source>
        <translation>Nommer la couleur</translation>
    </message>
    <message>
        <source>颜色名称</source>
        <translation>Nom de la couleur</translation>
    </message>
    <message>
        <source>请先选择要删除的颜色项</source>
        <translation>Choisissez d&apos;abord les couleurs à supprimer</translation>
    </message>
    <message>
        <source>确定要删除选中的 %1 个颜色吗？此操作不可撤销。</source>
        <translation>Supprimer les %1 couleurs choisies ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>确定要删除颜色&quot;%1&quot;吗？此操作不可撤销。</source>
        <translation>Supprimer la couleur &quot;%1&quot; ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>确定要删除当前选中的颜色吗？此操作不可撤销。</source>
        <translation>Supprimer la couleur choisie ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>导出色号配置</source>
        <translation>Exporter la configuration des couleurs</translation>
    </message>
    <message>
        <source>配置文件 (*.ini)</source>
        <translation>Fichiers de configuration (*.ini)</translation>
    </message>
    <message>
        <source>未找到当前配置文件，无法导出。</source>
        <translation>Fichier de configuration actuel introuvable, rien à exporter.</translation>
    </message>
    <message>
        <source>配置文件已成功导出！</source>
        <translation>Fichier de configuration exporté !</translation>
    </message>
    <message>
        <source>导入色号配置</source>
        <translation>Importer la configuration des couleurs</translation>
    </message>
    <message>
        <source>确认导入</source>
        <translation>Confirmer l&apos;importation</translation>
    </message>
    <message>
        <source>导入新配置将覆盖当前所有色号设置。</source>
        <translation>L&apos;importation remplace tous les réglages de couleur actuels.</translation>
    </message>
    <message>
        <source>此操作不可撤销，确定继续吗？</source>
        <translation>Cette action est irréversible. Continuer ?</translation>
    </message>
    <message>
        <source>确定导入</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>选中的文件无效。</source>
        <translation>Le fichier choisi n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>无法创建配置目录。</source>
        <translation>Impossible de créer le dossier de configuration.</translation>
    </message>
    <message>
        <source>无法读取源文件：%1</source>
        <translation>Impossible de lire le fichier source : %1</translation>
    </message>
    <message>
        <source>无法写入配置文件：%1</source>
        <translation>Impossible d&apos;écrire le fichier de configuration : %1</translation>
    </message>
    <message>
        <source>配置文件导入成功！界面已刷新。</source>
        <translation>Fichier de configuration importé ! L&apos;affichage a été actualisé.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation>Échec de l&apos;exportation : %1</translation>
    </message>
    <message>
        <source>当前色号设置未更改。</source>
        <translation>Les réglages de couleurs actuels n&apos;ont pas été modifiés.</translation>
    </message>
</context>
<context>
    <name>MarkColoursWidget</name>
    <message>
        <source>打彩图预览</source>
        <translation>Aperçu du marquage couleur</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>图像为空，无法显示</source>
        <translation>L&apos;image est vide et ne peut pas être affichée</translation>
    </message>
    <message>
        <source>提取轮廓</source>
        <translation>Extraire les contours</translation>
    </message>
    <message>
        <source>正在处理中...</source>
        <translation>Traitement en cours...</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>正在提取轮廓，请等待完成后再关闭窗口!</source>
        <translation>Extraction des contours en cours ; attendez la fin avant de fermer la fenêtre !</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>轮廓%1</source>
        <translation>Contour %1</translation>
    </message>
    <message>
        <source>自动配色</source>
        <translation>Couleurs auto</translation>
    </message>
    <message>
        <source>当前没有可重新配色的轮廓</source>
        <translation>Aucun contour à recolorer</translation>
    </message>
    <message>
        <source>无法获取原始图像</source>
        <translation>L&apos;image d&apos;origine n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>确定重新配色</source>
        <translation>Recolorer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>重新自动配色</source>
        <translation>Recolorer automatiquement</translation>
    </message>
    <message>
        <source>这将重置所有轮廓的色号配置，并根据图像颜色重新自动分配。
确定要继续吗？</source>
        <translation>Ceci réinitialise la couleur de chaque contour et en attribue de nouvelles d&apos;après les couleurs de l&apos;image.
Continuer ?</translation>
    </message>
    <message>
        <source>无对应色组名</source>
        <translation>Aucun groupe de couleurs correspondant</translation>
    </message>
    <message>
        <source>未找到色组名</source>
        <translation>Groupe de couleurs introuvable</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>确定要删除当前选中的轮廓吗？此操作不可撤销。</source>
        <translation>Supprimer le contour choisi ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>选择笔号颜色</source>
        <translation>Choisir la couleur du stylo</translation>
    </message>
    <message>
        <source>选择高亮颜色</source>
        <translation>Choisir la couleur de surbrillance</translation>
    </message>
    <message>
        <source>轮廓号：</source>
        <translation>N° de contour :</translation>
    </message>
    <message>
        <source>当前色组名：</source>
        <translation>Nom du groupe de couleurs :</translation>
    </message>
    <message>
        <source>设置色号</source>
        <translation>Définir le numéro de couleur</translation>
    </message>
    <message>
        <source>色组号：</source>
        <translation>Groupe de couleurs :</translation>
    </message>
    <message>
        <source>色组号:</source>
        <translation>Groupe de couleurs :</translation>
    </message>
    <message>
        <source>色组名：</source>
        <translation>Nom du groupe :</translation>
    </message>
    <message>
        <source>清除当前色号</source>
        <translation>Effacer le numéro de couleur</translation>
    </message>
    <message>
        <source>删除轮廓</source>
        <translation>Supprimer le contour</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>显示所有轮廓号</source>
        <translation>Afficher tous les numéros de contour</translation>
    </message>
    <message>
        <source>只显示选中轮廓号</source>
        <translation>Afficher uniquement les numéros des contours sélectionnés</translation>
    </message>
    <message>
        <source>设置编号颜色</source>
        <translation>Couleur des numéros</translation>
    </message>
    <message>
        <source>专注模式</source>
        <translation>Mode concentration</translation>
    </message>
    <message>
        <source>设置高亮轮廓粗细</source>
        <translation>Épaisseur de surbrillance</translation>
    </message>
    <message>
        <source>设置高亮轮廓颜色</source>
        <translation>Couleur de surbrillance</translation>
    </message>
    <message>
        <source>颜色库为空，请先在颜色库中添加颜色</source>
        <translation>La bibliothèque de couleurs est vide ; ajoutez-y d&apos;abord des couleurs</translation>
    </message>
    <message>
        <source>色号%1</source>
        <translation>Couleur %1</translation>
    </message>
    <message>
        <source>颜色“%1”：%2</source>
        <translation>Couleur « %1 » : %2</translation>
    </message>
    <message>
        <source>彩色图像</source>
        <translation>Image couleur</translation>
    </message>
    <message>
        <source>正在提取彩色图像轮廓…</source>
        <translation>Extraction des contours de l’image couleur…</translation>
    </message>
</context>
<context>
    <name>MarkParamRules</name>
    <message>
        <source>速度(mm/s)</source>
        <translation>Vitesse (mm/s)</translation>
    </message>
    <message>
        <source>功率%</source>
        <translation>Puissance %</translation>
    </message>
    <message>
        <source>标刻次数</source>
        <translation>Nombre de passes</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Largeur d’impulsion</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Fréquence (kHz)</translation>
    </message>
    <message>
        <source>电机速度</source>
        <translation>Vitesse du moteur</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>Délai</translation>
    </message>
</context>
<context>
    <name>MarkSettingsWidget</name>
    <message>
        <source>蓝光</source>
        <translation>Lumière bleue</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Fibre</translation>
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
        <translation>Source externe</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Ne pas utiliser</translation>
    </message>
    <message>
        <source>厚度：</source>
        <translation>Épaisseur :</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>设备未连接，厚度未发送</source>
        <translation>L&apos;appareil n&apos;est pas connecté ; l&apos;épaisseur n&apos;a pas été envoyée</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>沒有对象进行加工</source>
        <translation>Aucun objet à marquer</translation>
    </message>
    <message>
        <source>沒有对象可以进行预览</source>
        <translation>Aucun objet à prévisualiser</translation>
    </message>
    <message>
        <source>当前激光器处于报警状态</source>
        <translation>Le laser est en alarme</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Génération des données laser</translation>
    </message>
    <message>
        <source>当前发送进度</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>当前进度</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>正在标刻中...</source>
        <translation>Marquage en cours...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Aperçu en cours</translation>
    </message>
    <message>
        <source>红光数据已发送</source>
        <translation>Données du pointeur rouge envoyées</translation>
    </message>
    <message>
        <source>打标数据已发送</source>
        <translation>Données de marquage envoyées</translation>
    </message>
    <message>
        <source>当前生成进度</source>
        <translation>Génération</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>Le laser n&apos;est pas connecté ; vérifiez-le et réessayez !</translation>
    </message>
    <message>
        <source>标刻设置</source>
        <translation>Marquage</translation>
    </message>
    <message>
        <source>标刻模式</source>
        <translation>Mode de marquage</translation>
    </message>
    <message>
        <source>平面标刻</source>
        <translation>Marquage plan</translation>
    </message>
    <message>
        <source>滚轴标刻</source>
        <translation>Marquage au rouleau</translation>
    </message>
    <message>
        <source>夹爪标刻</source>
        <translation>Marquage avec pince</translation>
    </message>
    <message>
        <source>扩幅标刻</source>
        <translation>Marquage avec extension du champ</translation>
    </message>
    <message>
        <source>批量打标</source>
        <translation>Marquage en série</translation>
    </message>
    <message>
        <source>直径：</source>
        <translation>Diamètre :</translation>
    </message>
    <message>
        <source>图层</source>
        <translation>Calque</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Source laser</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Pointeur rouge</translation>
    </message>
    <message>
        <source>是否加工</source>
        <translation>Traiter</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Mise au point auto</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Largeur d&apos;impulsion</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Fréquence (kHz)</translation>
    </message>
    <message>
        <source>功率%</source>
        <translation>Puissance %</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Vitesse (mm/s)</translation>
    </message>
    <message>
        <source>电机速度</source>
        <translation>Vitesse du moteur</translation>
    </message>
    <message>
        <source>标刻次数</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>选择加工</source>
        <translation>Sélection uniquement</translation>
    </message>
    <message>
        <source>连续加工</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>关闭背景图</source>
        <translation>Masquer l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>指示轮廓</source>
        <translation>Afficher le contour</translation>
    </message>
    <message>
        <source>自动对焦：</source>
        <translation>Mise au point auto :</translation>
    </message>
    <message>
        <source>批量填充:</source>
        <translation>Remplissage par lot :</translation>
    </message>
    <message>
        <source>打开相机</source>
        <translation>Ouvrir la caméra</translation>
    </message>
    <message>
        <source>设置模版</source>
        <translation>Définir le modèle</translation>
    </message>
    <message>
        <source>关闭相机</source>
        <translation>Fermer la caméra</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>批量填充</source>
        <translation>Remplissage par lot</translation>
    </message>
    <message>
        <source>第%1个对象</source>
        <translation>Objet %1</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>对象</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>以下对象的填充未能生成，对象现在不带这些填充，开始打标或预览时会被拒绝：</source>
        <translation>Le remplissage des objets suivants n&apos;a pas pu être généré ; les objets sont maintenant sans lui, et le démarrage ou l&apos;aperçu sera refusé :</translation>
    </message>
    <message>
        <source>请加大填充间距或缩小对象后再试。</source>
        <translation>Augmentez l&apos;espacement du remplissage ou réduisez les objets, puis réessayez.</translation>
    </message>
    <message>
        <source>已勾选“%1”，但没有选中任何对象，未发送任何数据。
请先选中要加工的对象，或取消勾选“%1”后再试。</source>
        <translation>« %1 » est coché mais aucun objet n’est sélectionné ; rien n’a été envoyé.
Sélectionnez les objets à marquer, ou décochez « %1 », puis réessayez.</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>%1：控制器的脉宽表中没有 %2 ns，最接近的是 %3 ns</source>
        <translation>%1 : le tableau des largeurs d’impulsion du contrôleur n’a pas %2 ns ; la plus proche est %3 ns</translation>
    </message>
    <message>
        <source>图层未应用，对象未做任何更改。</source>
        <translation>Le calque n&apos;a pas été appliqué ; l&apos;objet n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>彩色图像处理已取消，未生成激光数据</source>
        <translation>Traitement de l’image couleur annulé ; aucune donnée laser générée</translation>
    </message>
    <message>
        <source>%1：控制器只接受整毫米的夹爪直径，%2 mm 无法发送</source>
        <translation>%1 : le contrôleur n&apos;accepte le diamètre de la pince qu&apos;en millimètres entiers ; %2 mm ne peut pas être envoyé</translation>
    </message>
    <message>
        <source>未发送任何数据。</source>
        <translation>Rien n&apos;a été envoyé.</translation>
    </message>
</context>
<context>
    <name>MarkTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>打标</source>
        <translation>Marquer</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>预估时间：</source>
        <translation>Temps estimé :</translation>
    </message>
    <message>
        <source>计时时间：</source>
        <translation>Temps écoulé :</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Reprendre</translation>
    </message>
</context>
<context>
    <name>MatchManage</name>
    <message>
        <source>流水线移动中...</source>
        <translation>Convoyeur en mouvement...</translation>
    </message>
    <message>
        <source>视觉定位中...</source>
        <translation>Positionnement par vision en cours...</translation>
    </message>
    <message>
        <source>激光标刻中...</source>
        <translation>Marquage laser en cours...</translation>
    </message>
    <message>
        <source>USB连接已经断开</source>
        <translation>Connexion USB interrompue</translation>
    </message>
    <message>
        <source>网络已断开</source>
        <translation>Réseau déconnecté</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>无法打开文件进行追加写入!</source>
        <translation>Impossible d&apos;ouvrir le fichier en ajout !</translation>
    </message>
    <message>
        <source>缺少模版偏移参数，请重新设置模版</source>
        <translation>Paramètres de décalage du modèle manquants ; redéfinissez le modèle</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>Le laser n&apos;est pas connecté ; vérifiez-le et réessayez !</translation>
    </message>
    <message>
        <source>已发送自动对焦指令，设备正在对焦</source>
        <translation>Commande d&apos;autofocus envoyée ; l&apos;appareil fait la mise au point.</translation>
    </message>
    <message>
        <source>打标数据生成失败：%1</source>
        <translation>Impossible de créer les données de marquage : %1</translation>
    </message>
</context>
<context>
    <name>MaterialDepotWidget</name>
    <message>
        <source>材料库</source>
        <translation>Bibliothèque de matériaux</translation>
    </message>
    <message>
        <source>选择库</source>
        <translation>Choisir une bibliothèque</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>取消加载</source>
        <translation>Décharger</translation>
    </message>
    <message>
        <source>管理库</source>
        <translation>Gérer les bibliothèques</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>从层
新建</source>
        <translation>Nouveau depuis
le calque</translation>
    </message>
    <message>
        <source>编辑参数</source>
        <translation>Modifier les paramètres</translation>
    </message>
    <message>
        <source>编辑描述</source>
        <translation>Modifier la description</translation>
    </message>
    <message>
        <source>对象参数导入</source>
        <translation>Reprendre les paramètres de l&apos;objet</translation>
    </message>
    <message>
        <source>重复</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>材料名称</source>
        <translation>Nom du matériau</translation>
    </message>
    <message>
        <source>厚度</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>无厚度</source>
        <translation>Sans épaisseur</translation>
    </message>
    <message>
        <source>毫米</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Description</translation>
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
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>请先选择一个描述项！</source>
        <translation>Choisissez d&apos;abord une description !</translation>
    </message>
    <message>
        <source>请选择具体的描述项进行导入！</source>
        <translation>Choisissez une entrée de description dans laquelle importer !</translation>
    </message>
    <message>
        <source>该配置项没有可分配的参数！</source>
        <translation>Cette entrée n&apos;a aucun paramètre à attribuer !</translation>
    </message>
    <message>
        <source>请先选中视图中的一个对象！</source>
        <translation>Sélectionnez d&apos;abord un objet dans la vue !</translation>
    </message>
    <message>
        <source>请先选择材料库中的一个描述项！</source>
        <translation>Choisissez d&apos;abord une description dans la bibliothèque de matériaux !</translation>
    </message>
    <message>
        <source>请选择具体的描述项（第二层子项）进行参数导入！</source>
        <translation>Choisissez une entrée de description (second niveau) pour y reprendre les paramètres !</translation>
    </message>
    <message>
        <source>对象参数已成功导入到当前选中项！</source>
        <translation>Les paramètres de l&apos;objet ont été repris dans l&apos;entrée choisie !</translation>
    </message>
    <message>
        <source>请补全内容：材料名称不能为空！</source>
        <translation>Incomplet : le nom du matériau ne peut pas être vide !</translation>
    </message>
    <message>
        <source>请补全内容：标题不能为空！</source>
        <translation>Incomplet : le titre ne peut pas être vide !</translation>
    </message>
    <message>
        <source>请补全内容：描述不能为空！</source>
        <translation>Incomplet : la description ne peut pas être vide !</translation>
    </message>
    <message>
        <source>该配置已存在，无需重复添加！</source>
        <translation>Cette entrée existe déjà !</translation>
    </message>
    <message>
        <source>请选择具体的描述项（第二层子项）进行删除！</source>
        <translation>Choisissez une entrée de description (second niveau) à supprimer !</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>确定要删除该描述项吗？</source>
        <translation>Supprimer cette description ?</translation>
    </message>
    <message>
        <source>&lt;无库&gt;</source>
        <translation>&lt;aucune bibliothèque&gt;</translation>
    </message>
    <message>
        <source>(文件缺失)</source>
        <translation>(fichier manquant)</translation>
    </message>
    <message>
        <source>加载库</source>
        <translation>Charger la bibliothèque</translation>
    </message>
    <message>
        <source>Material Library (*.cot)</source>
        <translation>Bibliothèque de matériaux (*.cot)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>选择的文件不存在！</source>
        <translation>Le fichier choisi n&apos;existe pas !</translation>
    </message>
    <message>
        <source>加载库文件失败！</source>
        <translation>Impossible de charger le fichier de bibliothèque !</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>保存文件失败！</source>
        <translation>Impossible d&apos;enregistrer le fichier !</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>Enregistrement réussi !</translation>
    </message>
    <message>
        <source>新建库</source>
        <translation>Nouvelle bibliothèque</translation>
    </message>
    <message>
        <source>当前库中有未保存的内容，是否先保存？</source>
        <translation>La bibliothèque actuelle contient des modifications non enregistrées. Les enregistrer d&apos;abord ?</translation>
    </message>
    <message>
        <source>保存库</source>
        <translation>Enregistrer la bibliothèque</translation>
    </message>
    <message>
        <source>保存更改</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>当前有未保存的更改，是否保存为库文件？</source>
        <translation>Des modifications ne sont pas enregistrées. Les enregistrer dans un fichier de bibliothèque ?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>库加载失败</source>
        <translation>Impossible de charger la bibliothèque</translation>
    </message>
    <message>
        <source>库加载失败: %1
是否取消链接该库？</source>
        <translation>Impossible de charger la bibliothèque : %1
Délier cette bibliothèque ?</translation>
    </message>
    <message>
        <source>取消链接库</source>
        <translation>Délier la bibliothèque</translation>
    </message>
    <message>
        <source>当前未选中任何库！</source>
        <translation>Aucune bibliothèque choisie !</translation>
    </message>
    <message>
        <source>确认移除</source>
        <translation>Confirmer le retrait</translation>
    </message>
    <message>
        <source>取消加载的库不再由任何设备使用。
您要将其从列表中移除吗？</source>
        <translation>La bibliothèque déchargée n&apos;est plus utilisée par aucun appareil.
La retirer de la liste ?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>默认项无法重命名！</source>
        <translation>L&apos;entrée par défaut ne peut pas être renommée !</translation>
    </message>
    <message>
        <source>文件缺失，无法重命名！</source>
        <translation>Le fichier est manquant et ne peut pas être renommé !</translation>
    </message>
    <message>
        <source>名称不能为空！</source>
        <translation>Le nom ne peut pas être vide !</translation>
    </message>
    <message>
        <source>不能使用该名称！</source>
        <translation>Ce nom ne peut pas être utilisé !</translation>
    </message>
    <message>
        <source>名称已存在</source>
        <translation>Nom déjà existant</translation>
    </message>
    <message>
        <source>该名称已存在，是否覆盖其内容？</source>
        <translation>Ce nom existe déjà. Remplacer son contenu ?</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>操作失败！请检查文件是否被占用。</source>
        <translation>Échec ! Vérifiez si le fichier est utilisé.</translation>
    </message>
    <message>
        <source>文件重命名失败！请检查文件是否被占用。</source>
        <translation>Impossible de renommer le fichier ! Vérifiez s&apos;il est utilisé.</translation>
    </message>
    <message>
        <source>请先加载一个有效的库作为基准！</source>
        <translation>Chargez d&apos;abord une bibliothèque valide comme base !</translation>
    </message>
    <message>
        <source>选择要合并的库</source>
        <translation>Choisir la bibliothèque à fusionner</translation>
    </message>
    <message>
        <source>库合并成功，并已自动加载！</source>
        <translation>Bibliothèques fusionnées et chargées !</translation>
    </message>
    <message>
        <source>将库另存为</source>
        <translation>Enregistrer la bibliothèque sous</translation>
    </message>
    <message>
        <source>合并库</source>
        <translation>Fusionner les bibliothèques</translation>
    </message>
    <message>
        <source>未命名库</source>
        <translation>Bibliothèque sans titre</translation>
    </message>
    <message>
        <source>材料库文件不完整或已损坏（缺少 %1）</source>
        <translation>le fichier de bibliothèque de matériaux est incomplet ou endommagé (%1 manque)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>材料“%1”的以下参数超出允许范围，未导入任何参数：</source>
        <translation>Les paramètres suivants du matériau « %1 » sont hors de la plage autorisée ; aucun paramètre n&apos;a été importé :</translation>
    </message>
    <message>
        <source>请在材料库中修改后再导入。</source>
        <translation>Corrigez-les dans la bibliothèque de matériaux, puis importez à nouveau.</translation>
    </message>
    <message>
        <source>图层“%1”的以下参数不能存入材料库，材料库未做任何更改：</source>
        <translation>Les paramètres suivants du calque « %1 » ne peuvent pas être enregistrés dans la bibliothèque de matériaux ; la bibliothèque n&apos;a pas été modifiée :</translation>
    </message>
    <message>
        <source>请在图层参数中改正后再试。</source>
        <translation>Corrigez-les dans les paramètres du calque, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>MaterialMatrixProcessWidget</name>
    <message>
        <source>预设</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>垂直/行</source>
        <translation>Vertical/lignes</translation>
    </message>
    <message>
        <source>水平/列</source>
        <translation>Horizontal/colonnes</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>数量：</source>
        <translation>Nombre :</translation>
    </message>
    <message>
        <source>参数：</source>
        <translation>Paramètre :</translation>
    </message>
    <message>
        <source>最小：</source>
        <translation>Min :</translation>
    </message>
    <message>
        <source>最大：</source>
        <translation>Max :</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Y中心：</source>
        <translation>Centre Y :</translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>X中心：</source>
        <translation>Centre X :</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>编辑材料设置</source>
        <translation>Modifier les réglages matériau</translation>
    </message>
    <message>
        <source>编辑文本设置</source>
        <translation>Modifier les réglages du texte</translation>
    </message>
    <message>
        <source>编辑边缘设置</source>
        <translation>Modifier les réglages de bordure</translation>
    </message>
    <message>
        <source>启用文本</source>
        <translation>Activer le texte</translation>
    </message>
    <message>
        <source>启用边缘</source>
        <translation>Activer la bordure</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>毫米</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>材料测试</source>
        <translation>Test matériau</translation>
    </message>
    <message>
        <source>将当前值保存为预设</source>
        <translation>Enregistrer les valeurs actuelles comme préréglage</translation>
    </message>
    <message>
        <source>删除当前所选的预设</source>
        <translation>Supprimer le préréglage choisi</translation>
    </message>
    <message>
        <source>导入预设</source>
        <translation>Importer des préréglages</translation>
    </message>
    <message>
        <source>导出预设</source>
        <translation>Exporter des préréglages</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>Connectez d&apos;abord l&apos;appareil</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>走边框失败</source>
        <translation>Échec du tracé du cadre</translation>
    </message>
    <message>
        <source>开始失败</source>
        <translation>Échec du démarrage</translation>
    </message>
    <message>
        <source>正在生成数据</source>
        <translation>Génération des données</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Envoi des données laser</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>-----内置预设-----</source>
        <translation>-----Préréglages intégrés-----</translation>
    </message>
    <message>
        <source>-----用户预设-----</source>
        <translation>-----Préréglages utilisateur-----</translation>
    </message>
    <message>
        <source>预设名称</source>
        <translation>Nom du préréglage</translation>
    </message>
    <message>
        <source>(副本)</source>
        <translation>(copie)</translation>
    </message>
    <message>
        <source>覆盖预设</source>
        <translation>Remplacer le préréglage</translation>
    </message>
    <message>
        <source>预设 %1 与 %2 保存在同一个文件中，是否覆盖预设 %1？</source>
        <translation>Les préréglages %1 et %2 sont enregistrés dans le même fichier ; remplacer le préréglage %1 ?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>删除材料测试预设</source>
        <translation>Supprimer le préréglage de test matériau</translation>
    </message>
    <message>
        <source>您确定要删除预设 %1 吗？</source>
        <translation>Voulez-vous vraiment supprimer le préréglage %1 ?</translation>
    </message>
    <message>
        <source>选择导入文件</source>
        <translation>Choisir le fichier à importer</translation>
    </message>
    <message>
        <source>PELK 文件 (*.pelk)</source>
        <translation>Fichiers PELK (*.pelk)</translation>
    </message>
    <message>
        <source>文件格式不正确</source>
        <translation>Format de fichier incorrect</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>间隔</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>通过次数</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Q脉冲宽度</source>
        <translation>Largeur d&apos;impulsion Q</translation>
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
        <translation>%1 : nombre</translation>
    </message>
    <message>
        <source>%1 高度</source>
        <translation>%1 : hauteur</translation>
    </message>
    <message>
        <source>%1 宽度</source>
        <translation>%1 : largeur</translation>
    </message>
    <message>
        <source>%1 Y中心</source>
        <translation>%1 : centre Y</translation>
    </message>
    <message>
        <source>%1 X中心</source>
        <translation>%1 : centre X</translation>
    </message>
    <message>
        <source>%1 %2最小值</source>
        <translation>%1 : %2 minimum</translation>
    </message>
    <message>
        <source>%1 %2最大值</source>
        <translation>%1 : %2 maximum</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>未发送任何数据。</source>
        <translation>Aucune donnée n&apos;a été envoyée.</translation>
    </message>
    <message>
        <source>%1：功率从 %2% 到 %3% 分 %4 步，第 %5 步为 %6%，而标刻只能按 1% 的步长。请改变最小值、最大值或数量。</source>
        <translation>%1 : une puissance de %2% à %3% en %4 pas donne %6% au pas %5, mais le marquage ne se fait que par pas de 1%. Modifiez le minimum, le maximum ou le nombre.</translation>
    </message>
</context>
<context>
    <name>MaterialParWidget</name>
    <message>
        <source>当前没有可导出的图层配置！</source>
        <translation>Aucune configuration de calque à exporter !</translation>
    </message>
    <message>
        <source>成功导出 %1 个图层配置到：
%2</source>
        <translation>%1 configurations de calque exportées vers :
%2</translation>
    </message>
    <message>
        <source>导入失败：无法打开文件！</source>
        <translation>Échec de l&apos;importation : impossible d&apos;ouvrir le fichier !</translation>
    </message>
    <message>
        <source>导入失败：文件格式错误或已损坏！</source>
        <translation>Échec de l&apos;importation : format de fichier incorrect ou fichier endommagé !</translation>
    </message>
    <message>
        <source>导入失败：配置文件为空！</source>
        <translation>Échec de l&apos;importation : le fichier de configuration est vide !</translation>
    </message>
    <message>
        <source>成功导入 %1 个图层配置，界面已刷新！</source>
        <translation>%1 configurations de calque importées ; l&apos;affichage a été actualisé !</translation>
    </message>
    <message>
        <source>
其中覆盖本地同名图层 %1 个，旧配置已自动备份到 LayerConfig_Backup_xxx 目录。</source>
        <translation>
%1 calques locaux du même nom ont été remplacés ; leur ancienne configuration est sauvegardée dans le dossier LayerConfig_Backup_xxx.</translation>
    </message>
    <message>
        <source>
%1 个图层配置无法写入，原文件保持不变。</source>
        <translation>
%1 configurations de calque n&apos;ont pas pu être écrites ; les fichiers d&apos;origine sont inchangés.</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Lumière bleue</translation>
    </message>
    <message>
        <source>红外调Q</source>
        <translation>IR à déclenchement Q</translation>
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
        <translation>Source externe</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>图层参数设置</source>
        <translation>Paramètres du calque</translation>
    </message>
    <message>
        <source>MOPA</source>
        <translation>MOPA</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Remplissage par lignes</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Remplissage unidirectionnel</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Remplissage bidirectionnel</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Remplissage zigzag</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Remplissage bidirectionnel optimisé</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Remplissage zigzag optimisé</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>打标速度(mm/s)</source>
        <translation>Vitesse de marquage (mm/s)</translation>
    </message>
    <message>
        <source>轴速度(mm/s)</source>
        <translation>Vitesse d&apos;axe (mm/s)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Puissance (%)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Fréquence (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Largeur d&apos;impulsion (ns)</translation>
    </message>
    <message>
        <source>开光延时(μs)</source>
        <translation>Délai d&apos;allumage (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Délai d&apos;extinction (μs)</translation>
    </message>
    <message>
        <source>喷码延时(μs)</source>
        <translation>Délai de marquage (μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>Délai d&apos;angle (μs)</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Source laser</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>(关)</source>
        <translation>(désactivé)</translation>
    </message>
    <message>
        <source>切口偏移(毫米)</source>
        <translation>Décalage de saignée (mm)</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Activer le remplissage</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Retrait</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Type de remplissage</translation>
    </message>
    <message>
        <source>图层名称</source>
        <translation>Nom du calque</translation>
    </message>
    <message>
        <source>导入材料参数</source>
        <translation>Importer les paramètres matériau</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>导出图层参数</source>
        <translation>Exporter les paramètres de calque</translation>
    </message>
    <message>
        <source>导入图层参数</source>
        <translation>Importer les paramètres de calque</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Réglages avancés</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>笔号</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Vers l&apos;extérieur</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Vers l&apos;intérieur</translation>
    </message>
    <message>
        <source>返回标刻参数界面</source>
        <translation>Retour aux paramètres de marquage</translation>
    </message>
    <message>
        <source>图层名称不能为空！</source>
        <translation>Le nom du calque ne peut pas être vide !</translation>
    </message>
    <message>
        <source>图层名称无效，请更换名称！</source>
        <translation>Nom de calque non valide ; choisissez-en un autre !</translation>
    </message>
    <message>
        <source>图层名称 &quot;%1&quot; 已存在，请更换名称！</source>
        <translation>Le calque &quot;%1&quot; existe déjà ; choisissez un autre nom !</translation>
    </message>
    <message>
        <source>图层重命名失败，文件可能被占用。</source>
        <translation>Impossible de renommer le calque ; son fichier est peut-être utilisé.</translation>
    </message>
    <message>
        <source>设置材质名称</source>
        <translation>Nommer le matériau</translation>
    </message>
    <message>
        <source>材质名称</source>
        <translation>Nom du matériau</translation>
    </message>
    <message>
        <source>选择笔号颜色</source>
        <translation>Choisir la couleur du stylo</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>导出图层配置</source>
        <translation>Exporter la configuration des calques</translation>
    </message>
    <message>
        <source>图层配置文件 (*.json);;所有文件 (*)</source>
        <translation>Fichiers de configuration de calque (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>导入图层配置</source>
        <translation>Importer la configuration des calques</translation>
    </message>
    <message>
        <source>请先在图层列表中选中一个目标图层！</source>
        <translation>Choisissez d&apos;abord un calque cible dans la liste des calques !</translation>
    </message>
    <message>
        <source>重命名图层文件失败！</source>
        <translation>Impossible de renommer le fichier du calque !</translation>
    </message>
    <message>
        <source>图层 &quot;%1&quot; 已重命名为 &quot;%2&quot; 并更新参数！</source>
        <translation>Calque &quot;%1&quot; renommé en &quot;%2&quot; et ses paramètres mis à jour !</translation>
    </message>
    <message>
        <source>已创建新图层 &quot;%1&quot; 并分配参数！</source>
        <translation>Nouveau calque &quot;%1&quot; créé avec les paramètres !</translation>
    </message>
    <message>
        <source>
以下文件没有可读取的参数，未导出：%1</source>
        <translation>
Ces fichiers ne contiennent aucun paramètre lisible et n&apos;ont pas été exportés : %1</translation>
    </message>
    <message>
        <source>
其余 %1 个图层没有保存过参数（使用默认参数），未导出。</source>
        <translation>
Les %1 autres calques n&apos;ont jamais été enregistrés (ils utilisent les paramètres par défaut) et n&apos;ont pas été exportés.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>材料“%1”的以下参数超出了图层允许的范围，未导入任何参数：</source>
        <translation>Ces valeurs du matériau « %1 » sont hors des limites du calque ; rien n’a été importé :</translation>
    </message>
    <message>
        <source>请在材料库中修改后再导入。</source>
        <translation>Corrigez-les dans la bibliothèque de matériaux, puis importez à nouveau.</translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation>Échec de l&apos;exportation : %1</translation>
    </message>
    <message>
        <source>
图层配置 %1 无效，未导入任何图层。</source>
        <translation>
La configuration de calque %1 n&apos;est pas valide ; aucun calque n&apos;a été importé.</translation>
    </message>
    <message>
        <source>导入失败：%1</source>
        <translation>Échec de l&apos;importation : %1</translation>
    </message>
    <message>
        <source>同名文件夹已存在</source>
        <translation>un dossier de ce nom existe déjà</translation>
    </message>
    <message>
        <source>图层参数保存失败：%1</source>
        <translation>Les paramètres du calque n&apos;ont pas été enregistrés : %1</translation>
    </message>
    <message>
        <source>%1：%2，应在 %3 之间</source>
        <translation>%1 : %2, doit être compris dans %3</translation>
    </message>
    <message>
        <source>以下笔号的修改尚未保存：%1
是否保存？</source>
        <translation>Les modifications de ces stylos n&apos;ont pas été enregistrées : %1
Les enregistrer ?</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MergeDepotWidget</name>
    <message>
        <source>合并库</source>
        <translation>Fusionner les bibliothèques</translation>
    </message>
    <message>
        <source>结果:</source>
        <translation>Résultat :</translation>
    </message>
    <message>
        <source>如果是相同的名称：</source>
        <translation>Si les noms sont identiques :</translation>
    </message>
    <message>
        <source>将我的设置替换为新设置</source>
        <translation>Remplacer mes réglages par les nouveaux</translation>
    </message>
    <message>
        <source>保留原位置</source>
        <translation>Conserver l&apos;original</translation>
    </message>
    <message>
        <source>重命名新位置</source>
        <translation>Renommer le nouveau</translation>
    </message>
    <message>
        <source>重命名原位置</source>
        <translation>Renommer l&apos;original</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>保存合并后的库</source>
        <translation>Enregistrer la bibliothèque fusionnée</translation>
    </message>
    <message>
        <source>Material Library (*.cot)</source>
        <translation>Bibliothèque de matériaux (*.cot)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>保存文件失败！</source>
        <translation>Impossible d&apos;enregistrer le fichier !</translation>
    </message>
</context>
<context>
    <name>MessageboxDialog</name>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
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
        <translation>les coordonnées du modèle dépassent la plage calculable</translation>
    </message>
    <message>
        <source>模型没有尺寸：所有顶点都在同一点上</source>
        <translation>le modèle n&apos;a pas de taille : tous ses sommets sont au même point</translation>
    </message>
    <message>
        <source>模型最长边 %1 mm，按最小比例 %2 缩放后仍有 %3 mm，超出了打标数据最多能表示的 %4 mm</source>
        <translation>le plus long côté du modèle mesure %1 mm ; même à la plus petite échelle, %2, il mesure encore %3 mm, plus que les %4 mm que les données de marquage peuvent représenter</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Remplissage unidirectionnel</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Remplissage bidirectionnel</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Remplissage zigzag</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Remplissage bidirectionnel optimisé</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Remplissage zigzag optimisé</translation>
    </message>
    <message>
        <source>频率：</source>
        <translation>Fréquence :</translation>
    </message>
    <message>
        <source>功率：</source>
        <translation>Puissance :</translation>
    </message>
    <message>
        <source>速度：</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>脉宽：</source>
        <translation>Largeur d&apos;impulsion :</translation>
    </message>
    <message>
        <source>加工次数：</source>
        <translation>Passes :</translation>
    </message>
    <message>
        <source>标刻参数</source>
        <translation>Paramètres de marquage</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Activer le remplissage</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Remplissage par lignes</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Retrait</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Type de remplissage</translation>
    </message>
    <message>
        <source>填充参数</source>
        <translation>Paramètres de remplissage</translation>
    </message>
    <message>
        <source>修改标刻参数</source>
        <translation>Modifier les paramètres de marquage</translation>
    </message>
    <message>
        <source>修改填充参数</source>
        <translation>Modifier les paramètres de remplissage</translation>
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
    <name>ObjListWidget</name>
    <message>
        <source>对象列表</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>未组合，对象未做任何更改。</source>
        <translation>Non combiné ; les objets sont inchangés.</translation>
    </message>
    <message>
        <source>未拆分，对象未做任何更改。</source>
        <translation>Non divisé ; l’objet est inchangé.</translation>
    </message>
</context>
<context>
    <name>ObjPrivatePropertyBar</name>
    <message>
        <source>圆角矩形属性</source>
        <translation>Rectangle arrondi</translation>
    </message>
    <message>
        <source>文本属性</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>二维码属性</source>
        <translation>Code 2D</translation>
    </message>
    <message>
        <source>条形码属性</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>图片属性</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>延时器属性</source>
        <translation>Temporisation</translation>
    </message>
    <message>
        <source>彩图属性</source>
        <translation>Image couleur</translation>
    </message>
    <message>
        <source>无法生成码: %1</source>
        <translation>Impossible de générer le code : %1</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>二维码内容</source>
        <translation>Contenu du code 2D</translation>
    </message>
    <message>
        <source>条形码内容</source>
        <translation>Contenu du code-barres</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>单线</source>
        <translation>Ligne simple</translation>
    </message>
    <message>
        <source>双线</source>
        <translation>Ligne double</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>向左对齐</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>居中对齐</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>向右对齐</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>行距</source>
        <translation>Interligne</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>等宽</source>
        <translation>Chasse fixe</translation>
    </message>
    <message>
        <source>禁用</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>弧形文字</source>
        <translation>Texte en arc</translation>
    </message>
    <message>
        <source>文字逆向</source>
        <translation>Texte inversé</translation>
    </message>
    <message>
        <source>圆弧半径(mm)</source>
        <translation>Rayon d&apos;arc (mm)</translation>
    </message>
    <message>
        <source>圆弧版本</source>
        <translation>Style d&apos;arc</translation>
    </message>
    <message>
        <source>起始角度</source>
        <translation>Angle de départ</translation>
    </message>
    <message>
        <source>角度范围</source>
        <translation>Plage d&apos;angle</translation>
    </message>
    <message>
        <source>文字内容</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>使能变量文本</source>
        <translation>Texte variable</translation>
    </message>
    <message>
        <source>圆角属性</source>
        <translation>Coins</translation>
    </message>
    <message>
        <source>圆角程度</source>
        <translation>Rayon des coins</translation>
    </message>
    <message>
        <source>图像处理</source>
        <translation>Traitement d&apos;image</translation>
    </message>
    <message>
        <source>图像反色</source>
        <translation>Inverser l&apos;image</translation>
    </message>
    <message>
        <source>PNG透明区域不处理</source>
        <translation>Ignorer la transparence PNG</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>明亮度</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Type de remplissage</translation>
    </message>
    <message>
        <source>平面浮雕</source>
        <translation>Relief plan</translation>
    </message>
    <message>
        <source>分层</source>
        <translation>Calques</translation>
    </message>
    <message>
        <source>分层数</source>
        <translation>Nombre de couches</translation>
    </message>
    <message>
        <source>步进深度(mm)</source>
        <translation>Profondeur du pas (mm)</translation>
    </message>
    <message>
        <source>步进填充角度</source>
        <translation>Angle de remplissage progressif</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>Passes par couche</translation>
    </message>
    <message>
        <source>图片转矢量图</source>
        <translation>Image vers vecteur</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>图像黑白反转</source>
        <translation>Inverser noir et blanc</translation>
    </message>
    <message>
        <source>两端留白(mm)</source>
        <translation>Zone de silence (mm)</translation>
    </message>
    <message>
        <source>左右边框(mm)</source>
        <translation>Marge gauche/droite (mm)</translation>
    </message>
    <message>
        <source>上下边框(mm)</source>
        <translation>Marge haut/bas (mm)</translation>
    </message>
    <message>
        <source>显示文本</source>
        <translation>Afficher le texte</translation>
    </message>
    <message>
        <source>字体类型</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>字高(mm)</source>
        <translation>Hauteur (mm)</translation>
    </message>
    <message>
        <source>字宽系数(mm)</source>
        <translation>Facteur de largeur (mm)</translation>
    </message>
    <message>
        <source>间距(mm)</source>
        <translation>Écart (mm)</translation>
    </message>
    <message>
        <source>X方向偏移</source>
        <translation>Décalage X</translation>
    </message>
    <message>
        <source>Y方向偏移</source>
        <translation>Décalage Y</translation>
    </message>
    <message>
        <source>GS1编码</source>
        <translation>GS1</translation>
    </message>
    <message>
        <source>等待时间</source>
        <translation>Temps d&apos;attente</translation>
    </message>
    <message>
        <source>颜色合并程度</source>
        <translation>Fusion des couleurs</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>竖向扫描</source>
        <translation>Balayage vertical</translation>
    </message>
    <message>
        <source>横向扫描</source>
        <translation>Balayage horizontal</translation>
    </message>
    <message>
        <source>根据颜色相似度合并轮廓,值越大，合并程度越高</source>
        <translation>Fusionne les contours selon la similarité des couleurs ; plus la valeur est grande, plus la fusion est forte</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>图片中没有可转换的轮廓</source>
        <translation>L&apos;image ne contient aucun contour convertible</translation>
    </message>
    <message>
        <source>网点(jarvis)</source>
        <translation>Trame (Jarvis)</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>网点(Atkinson)</source>
        <translation>Trame (Atkinson)</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>网点(Floyd)</source>
        <translation>Trame (Floyd)</translation>
    </message>
    <message>
        <source>网点(Stucki)</source>
        <translation>Trame (Stucki)</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Remplissage unidirectionnel</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Remplissage bidirectionnel</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Remplissage zigzag</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Remplissage bidirectionnel optimisé</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Remplissage zigzag optimisé</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>步进深度 %1 mm 无法换算为Z轴脉冲：设备的丝杆导程($M201)或每圈脉冲数($M207)未知，请先连接设备。</source>
        <translation>La profondeur de pas de %1 mm ne peut pas être convertie en impulsions de l&apos;axe Z : le pas de la vis ($M201) ou le nombre d&apos;impulsions par tour ($M207) de l&apos;appareil est inconnu. Connectez d&apos;abord l&apos;appareil.</translation>
    </message>
    <message>
        <source>圆弧半径</source>
        <translation>Rayon de l&apos;arc</translation>
    </message>
    <message>
        <source>左右边框</source>
        <translation>Bordure gauche/droite</translation>
    </message>
    <message>
        <source>上下边框</source>
        <translation>Bordure haut/bas</translation>
    </message>
    <message>
        <source>字高</source>
        <translation>Hauteur des caractères</translation>
    </message>
    <message>
        <source>步进深度</source>
        <translation>Profondeur de pas</translation>
    </message>
    <message>
        <source>字高以 %1 mm 为单位，请输入 %1 mm 的整数倍。</source>
        <translation>La hauteur des caractères se règle par pas de %1 mm ; saisissez un multiple entier de %1 mm.</translation>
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
        <translation>Position X</translation>
    </message>
    <message>
        <source>Y位置</source>
        <translation>Position Y</translation>
    </message>
    <message>
        <source>锁定宽高比</source>
        <translation>Verrouiller les proportions</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>步进深度：</source>
        <translation>Profondeur du pas :</translation>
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
        <translation>Autres appareils</translation>
    </message>
    <message>
        <source>安全门</source>
        <translation>Porte de sécurité</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>蜂鸣器</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>风扇</source>
        <translation>Ventilateur</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Éclairage d&apos;appoint</translation>
    </message>
    <message>
        <source>测试灯光</source>
        <translation>Tester l&apos;éclairage</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Activé</translation>
    </message>
</context>
<context>
    <name>OutlineParamWidget</name>
    <message>
        <source>轮廓</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>方角</source>
        <translation>Coins carrés</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Coins arrondis</translation>
    </message>
    <message>
        <source>直角</source>
        <translation>Angle droit</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Vers l&apos;intérieur</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Vers l&apos;extérieur</translation>
    </message>
    <message>
        <source>外双</source>
        <translation>Double extérieur</translation>
    </message>
    <message>
        <source>内双</source>
        <translation>Double intérieur</translation>
    </message>
    <message>
        <source>边框偏移大小</source>
        <translation>Décalage du cadre</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>内外框距离</source>
        <translation>Distance entre cadres</translation>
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
        <source>%1：向内偏移 %2 mm 后对象不剩任何部分，没有可生成的轮廓。请减小偏移距离。</source>
        <translation>%1 : un décalage vers l&apos;intérieur de %2 mm ne laisse rien de l&apos;objet, il n&apos;y a aucun contour à créer. Réduisez le décalage.</translation>
    </message>
    <message>
        <source>无法为所选对象生成轮廓。</source>
        <translation>Aucun contour ne peut être créé pour l&apos;objet sélectionné.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
</context>
<context>
    <name>PluseFreqSetDialog</name>
    <message>
        <source>序号</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Largeur d&apos;impulsion (ns)</translation>
    </message>
    <message>
        <source>降功率频率/kHz</source>
        <translation>Fréquence de réduction de puissance/kHz</translation>
    </message>
    <message>
        <source>最大频率/kHz</source>
        <translation>Fréquence max./kHz</translation>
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
        <source>修改参数</source>
        <translation>Modifier les paramètres</translation>
    </message>
    <message>
        <source>添加参数</source>
        <translation>Ajouter des paramètres</translation>
    </message>
    <message>
        <source>请输入脉宽值</source>
        <translation>Saisissez la largeur d&apos;impulsion</translation>
    </message>
    <message>
        <source>请输入降功率频率</source>
        <translation>Saisissez la fréquence de réduction de puissance</translation>
    </message>
    <message>
        <source>请输入最大频率</source>
        <translation>Saisissez la fréquence max.</translation>
    </message>
    <message>
        <source>降功率频率不能大于最大频率</source>
        <translation>La fréquence de réduction ne peut pas dépasser la fréquence max.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Largeur d&apos;impulsion</translation>
    </message>
    <message>
        <source>降功率频率</source>
        <translation>Fréquence de réduction de puissance</translation>
    </message>
    <message>
        <source>最大频率</source>
        <translation>Fréquence maximale</translation>
    </message>
    <message>
        <source>最大频率 %1 kHz 无法保存：控制器只存储 10 kHz 的整数倍。</source>
        <translation>Une fréquence maximale de %1 kHz ne peut pas être enregistrée : le contrôleur ne conserve que des multiples entiers de 10 kHz.</translation>
    </message>
</context>
<context>
    <name>PluseFrequencyMap</name>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>脉宽频率参数表</source>
        <translation>Table largeur d&apos;impulsion / fréquence</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Largeur d&apos;impulsion (ns)</translation>
    </message>
    <message>
        <source>降功率频率/kHz</source>
        <translation>Fréquence de réduction de puissance/kHz</translation>
    </message>
    <message>
        <source>最大频率/kHz</source>
        <translation>Fréquence max./kHz</translation>
    </message>
    <message>
        <source>最多只有30组参数</source>
        <translation>30 lignes de paramètres au maximum</translation>
    </message>
    <message>
        <source>请先选中要修改的行</source>
        <translation>Choisissez d&apos;abord la ligne à modifier</translation>
    </message>
    <message>
        <source>连续模式</source>
        <translation>Mode continu</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>PortWidget</name>
    <message>
        <source>无</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>开始加工</source>
        <translation>Lancer le marquage</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>开始+停止</source>
        <translation>Démarrer+arrêter</translation>
    </message>
    <message>
        <source>走边框</source>
        <translation>Tracer le cadre</translation>
    </message>
    <message>
        <source>走边框+开始加工</source>
        <translation>Tracer le cadre+marquer</translation>
    </message>
    <message>
        <source>WiFi功能切换</source>
        <translation>Basculer le WiFi</translation>
    </message>
    <message>
        <source>上升</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>下降</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Mise au point auto</translation>
    </message>
    <message>
        <source>安全门</source>
        <translation>Porte de sécurité</translation>
    </message>
    <message>
        <source>场镜检测0</source>
        <translation>Capteur de lentille 0</translation>
    </message>
    <message>
        <source>场镜检测1</source>
        <translation>Capteur de lentille 1</translation>
    </message>
    <message>
        <source>安全门自复位</source>
        <translation>Réarmement auto. porte de sécurité</translation>
    </message>
    <message>
        <source>软件就绪</source>
        <translation>Logiciel prêt</translation>
    </message>
    <message>
        <source>加工状态</source>
        <translation>État du marquage</translation>
    </message>
    <message>
        <source>故障状态</source>
        <translation>État de défaut</translation>
    </message>
    <message>
        <source>安全门屏蔽</source>
        <translation>Contournement porte de sécurité</translation>
    </message>
    <message>
        <source>安全门互锁信号</source>
        <translation>Verrouillage de porte de sécurité</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>IO信号</source>
        <translation>Signal E/S</translation>
    </message>
    <message>
        <source>状态灯</source>
        <translation>Voyant d&apos;état</translation>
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
        <source>输入信号</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>反相</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>输出信号</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>空闲</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>数据解析</source>
        <translation>Lecture des données</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>加工</source>
        <translation>Marquage</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>休眠</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Défaut</translation>
    </message>
    <message>
        <source>灯光</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>闪烁间隔（ms）</source>
        <translation>Intervalle de clignotement (ms)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>PowerMapping</name>
    <message>
        <source>功率映射</source>
        <translation>Correspondance de puissance</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Puissance (%)</translation>
    </message>
    <message>
        <source>实际比例(%)</source>
        <translation>Rapport réel (%)</translation>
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
        <source>保存失败</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>功率 %1% 的实际比例</source>
        <translation>Rapport réel à %1 % de puissance</translation>
    </message>
</context>
<context>
    <name>ProjectOpening</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>无法打开工程 %1：%2</source>
        <translation>Impossible d&apos;ouvrir le projet %1 : %2</translation>
    </message>
    <message>
        <source>……共%1个对象</source>
        <translation>… %1 objets au total</translation>
    </message>
    <message>
        <source>第%1个对象：%2</source>
        <translation>Objet %1 : %2</translation>
    </message>
    <message>
        <source>工程 %1 中找不到以下对象的源文件，这些对象不显示，也不能标刻或预览：</source>
        <translation>Il manque au projet %1 les fichiers source des objets suivants ; ces objets ne sont pas affichés et ne peuvent être ni marqués ni prévisualisés :</translation>
    </message>
    <message>
        <source>这些对象仍保留在工程中，保存时会一并保存。请重新导入这些文件，或删除这些对象。</source>
        <translation>Ces objets restent dans le projet et sont enregistrés avec lui. Importez de nouveau ces fichiers ou supprimez ces objets.</translation>
    </message>
</context>
<context>
    <name>ProjectSaving</name>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>文件 %1 已存在。是否替换？</source>
        <translation>Le fichier %1 existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>工程文件 %1 在打开或上次保存之后已被其他程序修改。保存将覆盖那些修改。是否仍然保存？</source>
        <translation>Le fichier de projet %1 a été modifié par un autre programme depuis son ouverture ou son dernier enregistrement. L&apos;enregistrer écrasera ces modifications. Enregistrer quand même ?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>工程保存失败</source>
        <translation>Impossible d&apos;enregistrer le projet</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>导出当天日志</source>
        <translation>Exporter le journal du jour</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
</context>
<context>
    <name>Quick3DOperationBar</name>
    <message>
        <source>保存当前项目</source>
        <translation>Enregistrer le projet actuel</translation>
    </message>
    <message>
        <source>将当前项目另存为新文件</source>
        <translation>Enregistrer le projet actuel dans un nouveau fichier</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>切换到正常渲染模式</source>
        <translation>Rendu normal</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>仅显示模型外框</source>
        <translation>Afficher le cadre du modèle uniquement</translation>
    </message>
    <message>
        <source>点云</source>
        <translation>Nuage de points</translation>
    </message>
    <message>
        <source>切换到点云显示模式</source>
        <translation>Afficher en nuage de points</translation>
    </message>
    <message>
        <source>切换到后视图</source>
        <translation>Vue arrière</translation>
    </message>
    <message>
        <source>切换到前视图</source>
        <translation>Vue de face</translation>
    </message>
    <message>
        <source>切换到左视图</source>
        <translation>Vue de gauche</translation>
    </message>
    <message>
        <source>切换到右视图</source>
        <translation>Vue de droite</translation>
    </message>
    <message>
        <source>切换到上视图</source>
        <translation>Vue de dessus</translation>
    </message>
    <message>
        <source>切换到底视图</source>
        <translation>Vue de dessous</translation>
    </message>
    <message>
        <source>显示/隐藏网格</source>
        <translation>Afficher/masquer la grille</translation>
    </message>
    <message>
        <source>进入移动模式</source>
        <translation>Mode déplacement</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>步距</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
</context>
<context>
    <name>Relief3D</name>
    <message>
        <source>3D浮雕</source>
        <translation>Relief 3D</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Remplissage unidirectionnel</translation>
    </message>
    <message>
        <source>图片文件 (*.jpg *.jpeg *.png *.bmp *.tiff *.dxf *.cad *.svg *.plt)</source>
        <translation>Fichiers image (*.jpg *.jpeg *.png *.bmp *.tiff *.dxf *.cad *.svg *.plt)</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.obj *.glb *.ply)</source>
        <translation>Fichiers de modèle 3D (*.stl *.obj *.glb *.ply)</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>打开浮雕文件</source>
        <translation>Ouvrir un fichier relief</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>不支持的文件格式：%1</source>
        <translation>Format de fichier non pris en charge : %1</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>无法保存工程文件：%1</source>
        <translation>Impossible d&apos;enregistrer le fichier projet : %1</translation>
    </message>
    <message>
        <source>另存为浮雕工程</source>
        <translation>Enregistrer le projet relief sous</translation>
    </message>
    <message>
        <source>浮雕工程文件 (*.reliefproj)</source>
        <translation>Fichiers projet relief (*.reliefproj)</translation>
    </message>
    <message>
        <source>打开浮雕工程</source>
        <translation>Ouvrir un projet relief</translation>
    </message>
    <message>
        <source>无法打开工程文件：%1</source>
        <translation>Impossible d&apos;ouvrir le fichier projet : %1</translation>
    </message>
    <message>
        <source>工程文件格式错误</source>
        <translation>Format du fichier projet incorrect</translation>
    </message>
    <message>
        <source>浮雕文件不存在：
%1

是否继续加载工程？（参数将保留，但无法显示模型/图片）</source>
        <translation>Le fichier relief n&apos;existe pas :
%1

Charger quand même le projet ? (Les paramètres sont conservés, mais le modèle ou l&apos;image ne peut pas être affiché)</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Fibre</translation>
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
        <translation>Lumière bleue</translation>
    </message>
    <message>
        <source>CO2(二氧化碳)</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>外部光源</source>
        <translation>Source externe</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Échec de l&apos;envoi des données</translation>
    </message>
    <message>
        <source>请先检查设备连接!</source>
        <translation>Vérifiez d&apos;abord la connexion de l&apos;appareil !</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Génération des données laser</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Envoi des données laser</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Connexion au réseau, veuillez patienter...</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Réseau reconnecté, veuillez réessayer</translation>
    </message>
    <message>
        <source>正在标刻...</source>
        <translation>Marquage en cours...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Aperçu en cours</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>浮雕工程：</source>
        <translation>Projet de relief :</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>浮雕文件：</source>
        <translation>Fichier de relief :</translation>
    </message>
    <message>
        <source>纹理图像</source>
        <translation>Image de texture</translation>
    </message>
    <message>
        <source>移动z轴(mm)</source>
        <translation>Déplacer l&apos;axe Z (mm)</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>对象属性</source>
        <translation>Propriétés de l&apos;objet</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Source laser</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>层数</source>
        <translation>Couches</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Type de remplissage</translation>
    </message>
    <message>
        <source>图像宽度(mm)</source>
        <translation>Largeur de l&apos;image (mm)</translation>
    </message>
    <message>
        <source>图像高度(mm)</source>
        <translation>Hauteur de l&apos;image (mm)</translation>
    </message>
    <message>
        <source>步进深度(mm)</source>
        <translation>Profondeur du pas (mm)</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>Passes par couche</translation>
    </message>
    <message>
        <source>步进填充角度</source>
        <translation>Angle de remplissage progressif</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>上下边距(mm)</source>
        <translation>Marge haut/bas (mm)</translation>
    </message>
    <message>
        <source>左右边距(mm)</source>
        <translation>Marge gauche/droite (mm)</translation>
    </message>
    <message>
        <source>标刻参数</source>
        <translation>Paramètres de marquage</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Fréquence (kHz)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Puissance (%)</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Vitesse (mm/s)</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Largeur d&apos;impulsion</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>模型缩放倍数</source>
        <translation>Échelle du modèle</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>标刻</source>
        <translation>Marquer</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>对焦</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>模型最长边 %1 mm，已按比例 %2 缩放到 %3 mm；如需原尺寸，请把模型比例改为 1</source>
        <translation>Le plus grand côté du modèle (%1 mm) a été mis à l&apos;échelle %2, soit %3 mm ; pour sa taille d&apos;origine, mettez l&apos;échelle du modèle à 1</translation>
    </message>
    <message>
        <source>请先加载模型或图像</source>
        <translation>Veuillez d&apos;abord charger un modèle ou une image</translation>
    </message>
    <message>
        <source>请先加载图像</source>
        <translation>Veuillez d&apos;abord charger une image</translation>
    </message>
    <message>
        <source>数据生成失败</source>
        <translation>Échec de la génération des données</translation>
    </message>
    <message>
        <source>（控制器未上报Z轴最小、最大坐标 $M210/$M211，按 %1 mm 计）</source>
        <translation> (le contrôleur n’indique pas les coordonnées minimale et maximale de l’axe Z $M210/$M211 ; %1 mm sont retenus)</translation>
    </message>
    <message>
        <source>%1 为 %2，但控制器未上报Z轴导程或每转脉冲数（%3），无法换算为Z轴的移动</source>
        <translation>%1 vaut %2, mais le contrôleur n’indique ni le pas de l’axe Z ni les impulsions par tour (%3) : impossible de le convertir en déplacement de l’axe Z</translation>
    </message>
    <message>
        <source>%1 为 %2：%3 次层间下降共 %4 mm，超过Z轴行程 %5 mm</source>
        <translation>%1 vaut %2 : %3 descentes entre couches font %4 mm, plus que la course de l’axe Z de %5 mm</translation>
    </message>
    <message>
        <source>无法保存浮雕快照 %1</source>
        <translation>Impossible d&apos;enregistrer l&apos;instantané du relief %1</translation>
    </message>
    <message>
        <source>无法打开图片 %1：%2</source>
        <translation>Impossible d&apos;ouvrir l&apos;image %1 : %2</translation>
    </message>
    <message>
        <source>未能生成模型的浮雕图像：%1</source>
        <translation>Impossible de créer l&apos;image de relief du modèle : %1</translation>
    </message>
    <message>
        <source>无法读取图片 %1：%2</source>
        <translation>Impossible de lire l&apos;image %1 : %2</translation>
    </message>
    <message>
        <source>%1：控制器的脉宽表中没有 %2 ns（可选：%3 ns）</source>
        <translation>%1 : la table des largeurs d&apos;impulsion du contrôleur ne contient pas %2 ns (disponibles : %3 ns)</translation>
    </message>
    <message>
        <source>%1为 %2、%3为 %4 mm、%5为 %6 时，Z轴共下降 %7 mm（%8 次层间下降），超过Z轴行程 %9 mm</source>
        <translation>Avec %1 %2, %3 %4 mm et %5 %6, l’axe Z descend de %7 mm au total (%8 descentes entre couches), plus que sa course de %9 mm</translation>
    </message>
    <message>
        <source>（该图片的灰度范围实际分为 %1 层）</source>
        <translation> (la plage de gris de cette image donne en réalité %1 couches)</translation>
    </message>
</context>
<context>
    <name>RollerAxis</name>
    <message>
        <source>滚轴</source>
        <translation>Rouleau</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Sens de marche</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>电机摆向</source>
        <translation>Sens du moteur</translation>
    </message>
    <message>
        <source>横着放</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>竖着放</source>
        <translation>Portrait</translation>
    </message>
</context>
<context>
    <name>ShortcutToolbar</name>
    <message>
        <source>新建</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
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
        <source>复制</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>群组</source>
        <translation>Grouper</translation>
    </message>
    <message>
        <source>解散</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Combiner</translation>
    </message>
    <message>
        <source>分离</source>
        <translation>Séparer</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>垂直分布</source>
        <translation>Répartir vert.</translation>
    </message>
    <message>
        <source>水平分布</source>
        <translation>Répartir horiz.</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>手动更新</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>裁剪图像</source>
        <translation>Rogner l&apos;image</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>水平中心对齐</source>
        <translation>Aligner les centres horizontalement</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>上对齐</source>
        <translation>Aligner en haut</translation>
    </message>
    <message>
        <source>垂直中心对齐</source>
        <translation>Aligner les centres verticalement</translation>
    </message>
    <message>
        <source>下对齐</source>
        <translation>Aligner en bas</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>垂直间距分布</source>
        <translation>Répartir les espaces verticaux</translation>
    </message>
    <message>
        <source>垂直中心分布</source>
        <translation>Répartir les centres verticalement</translation>
    </message>
    <message>
        <source>水平间距分布</source>
        <translation>Répartir les espaces horizontaux</translation>
    </message>
    <message>
        <source>水平中心分布</source>
        <translation>Répartir les centres horizontalement</translation>
    </message>
    <message>
        <source>打开工程</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>工程已成功打开</source>
        <translation>Projet ouvert</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>无法打开工程文件</source>
        <translation>Impossible d&apos;ouvrir le fichier projet</translation>
    </message>
</context>
<context>
    <name>SpotResultWindow</name>
    <message>
        <source>红蓝光点检测结果</source>
        <translation>Résultat de détection des points rouge et bleu</translation>
    </message>
    <message>
        <source>注：图像已缩放以适应屏幕显示</source>
        <translation>Remarque : l&apos;image a été réduite pour tenir à l&apos;écran</translation>
    </message>
    <message>
        <source>红蓝点间距: %1 像素</source>
        <translation>Distance entre points rouge et bleu : %1 pixels</translation>
    </message>
</context>
<context>
    <name>SystemSettingWidget</name>
    <message>
        <source>打码完成后自动更新数据</source>
        <translation>Mettre à jour les données après chaque marquage</translation>
    </message>
    <message>
        <source>自动发送数据</source>
        <translation>Envoyer les données automatiquement</translation>
    </message>
    <message>
        <source>发送数据后不自动打标</source>
        <translation>Ne pas marquer automatiquement après l&apos;envoi</translation>
    </message>
    <message>
        <source>红光连续模式</source>
        <translation>Pointeur rouge continu</translation>
    </message>
    <message>
        <source>旋转轴预览单线模式</source>
        <translation>Aperçu axe rotatif en ligne simple</translation>
    </message>
    <message>
        <source>显示轮廓</source>
        <translation>Afficher les contours</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>显示辅助线</source>
        <translation>Afficher les repères</translation>
    </message>
    <message>
        <source>关闭自动弹出对象属性框</source>
        <translation>Ne pas ouvrir automatiquement les propriétés de l&apos;objet</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Paramètres système</translation>
    </message>
</context>
<context>
    <name>TextElementsWidget</name>
    <message>
        <source>年</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>时</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Seconde</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>开始打码重置流水号数</source>
        <translation>Réinitialiser le n° de série au démarrage</translation>
    </message>
    <message>
        <source>最小序号</source>
        <translation>Numéro minimal</translation>
    </message>
    <message>
        <source>最大序号</source>
        <translation>Numéro maximal</translation>
    </message>
    <message>
        <source>当前序号</source>
        <translation>Numéro actuel</translation>
    </message>
    <message>
        <source>序号步进</source>
        <translation>Pas du numéro</translation>
    </message>
    <message>
        <source>序号位数</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>补位序号</source>
        <translation>Compléter par des zéros</translation>
    </message>
    <message>
        <source>序号打印次数</source>
        <translation>Marquages par numéro</translation>
    </message>
    <message>
        <source>当前流水号数</source>
        <translation>Compteur de série actuel</translation>
    </message>
    <message>
        <source>序号转化为进制</source>
        <translation>Base du numéro</translation>
    </message>
    <message>
        <source>将前置0去除(0043-&gt;43)</source>
        <translation>Supprimer les zéros initiaux (0043-&gt;43)</translation>
    </message>
    <message>
        <source>达到最小或最大后自动循环</source>
        <translation>Boucler au minimum ou au maximum</translation>
    </message>
    <message>
        <source>开启切刀信号输出(打标完成后将启动输出，信号输出时长和延时输出时间可在IO页面配置)</source>
        <translation>Sortie signal de coupe (activée après le marquage ; durée et délai se règlent dans la page E/S)</translation>
    </message>
    <message>
        <source>每隔几个输出一次</source>
        <translation>Sortie tous les n</translation>
    </message>
    <message>
        <source>提前输出几个</source>
        <translation>Sortie n plus tôt</translation>
    </message>
    <message>
        <source>延后输出几个</source>
        <translation>Sortie n plus tard</translation>
    </message>
    <message>
        <source>结束系列号提前：</source>
        <translation>Fin de série anticipée :</translation>
    </message>
    <message>
        <source>比如：隔5提前一个，将在第4,9,14...输出信号；隔5延后 1个，将在第6,11,16...输出信号</source>
        <translation>Par exemple : tous les 5, un plus tôt donne le signal à 4, 9, 14... ; tous les 5, un plus tard le donne à 6, 11, 16...</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>分隔符</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>现有格式列表</source>
        <translation>Formats</translation>
    </message>
    <message>
        <source>年-偏移</source>
        <translation>Année - décalage</translation>
    </message>
    <message>
        <source>月-偏移</source>
        <translation>Mois - décalage</translation>
    </message>
    <message>
        <source>日-偏移</source>
        <translation>Jour - décalage</translation>
    </message>
    <message>
        <source>小时-偏移</source>
        <translation>Heure - décalage</translation>
    </message>
    <message>
        <source>分钟-偏移</source>
        <translation>Minute - décalage</translation>
    </message>
    <message>
        <source>秒-偏移</source>
        <translation>Seconde - décalage</translation>
    </message>
    <message>
        <source>使用自定义映射表</source>
        <translation>Utiliser une table de correspondance personnalisée</translation>
    </message>
    <message>
        <source>设置自定义对应映射表</source>
        <translation>Définir la table de correspondance personnalisée</translation>
    </message>
    <message>
        <source>以生产当天日期(可变)</source>
        <translation>Date de production (variable)</translation>
    </message>
    <message>
        <source>以设置当前日期(不变)</source>
        <translation>Date fixée maintenant (fixe)</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>自定义日期</source>
        <translation>Date personnalisée</translation>
    </message>
    <message>
        <source>启用循环</source>
        <translation>Boucle</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>文件路径:</source>
        <translation>Chemin du fichier :</translation>
    </message>
    <message>
        <source>当前行</source>
        <translation>Ligne actuelle</translation>
    </message>
    <message>
        <source>从第0行开始</source>
        <translation>Commencer à la ligne 0</translation>
    </message>
    <message>
        <source>当前列</source>
        <translation>Colonne actuelle</translation>
    </message>
    <message>
        <source>从第0列开始</source>
        <translation>Commencer à la colonne 0</translation>
    </message>
    <message>
        <source>开始打码重置</source>
        <translation>Réinitialiser au démarrage</translation>
    </message>
    <message>
        <source>重复次数</source>
        <translation>Répétitions</translation>
    </message>
    <message>
        <source>当前重复</source>
        <translation>Répétition actuelle</translation>
    </message>
    <message>
        <source>内容：</source>
        <translation>Contenu :</translation>
    </message>
    <message>
        <source>目前行</source>
        <translation>Ligne actuelle</translation>
    </message>
    <message>
        <source>索引</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Texte fixe</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>网络通讯</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>确定(O)</source>
        <translation>OK (O)</translation>
    </message>
    <message>
        <source>取消(C)</source>
        <translation>Annuler (C)</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>变量文本</source>
        <translation>Texte variable</translation>
    </message>
    <message>
        <source>请先打开一个数据文件。</source>
        <translation>Ouvrez d&apos;abord un fichier de données.</translation>
    </message>
    <message>
        <source>最小序号 %1 大于最大序号 %2</source>
        <translation>Le numéro minimal %1 est supérieur au numéro maximal %2</translation>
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
        <translation>Fichier</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>添加对象</source>
        <translation>Ajouter un objet</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Aide</translation>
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
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>系统参数</source>
        <translation>Paramètres système</translation>
    </message>
    <message>
        <source>显隐对象列表栏</source>
        <translation>Afficher/masquer la liste des objets</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>窗口缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>平移</source>
        <translation>Panoramique</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Coller</translation>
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
        <source>分离对象</source>
        <translation>Séparer l&apos;objet</translation>
    </message>
    <message>
        <source>群组</source>
        <translation>Grouper</translation>
    </message>
    <message>
        <source>分离群组</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>原始大小</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>显示标尺</source>
        <translation>Afficher la règle</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polyligne</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Rectangle arrondi</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Polygone</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Texte fixe</translation>
    </message>
    <message>
        <source>位图</source>
        <translation>Image bitmap</translation>
    </message>
    <message>
        <source>矢量图</source>
        <translation>Image vectorielle</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Code 2D</translation>
    </message>
    <message>
        <source>组合对象</source>
        <translation>Combiner les objets</translation>
    </message>
    <message>
        <source>矩阵</source>
        <translation>Matrice</translation>
    </message>
    <message>
        <source>对齐方式</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>网络通讯</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>串口通信</source>
        <translation>Port série</translation>
    </message>
    <message>
        <source>喷码参数</source>
        <translation>Paramètres de marquage</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Paramètres système</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Réglages d&apos;usine</translation>
    </message>
    <message>
        <source>功率映射</source>
        <translation>Correspondance de puissance</translation>
    </message>
    <message>
        <source>CO2-预电离</source>
        <translation>CO2 - pré-ionisation</translation>
    </message>
    <message>
        <source>YAG-信号反向，PWM反向</source>
        <translation>YAG - signal inversé, PWM inversé</translation>
    </message>
    <message>
        <source>FIBER,激光器报警引脚配置</source>
        <translation>FIBER - broches d&apos;alarme laser</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>葡萄牙</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>西班牙</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>sda</source>
        <translation>sda</translation>
    </message>
    <message>
        <source>显示辅助线</source>
        <translation>Afficher les repères</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>升级固件</source>
        <translation>Mettre à jour le firmware</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>设备配置</source>
        <translation>Réglages de l&apos;appareil</translation>
    </message>
    <message>
        <source>矫正</source>
        <translation>Correction</translation>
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
        <translation>Test matériau</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>材料库</source>
        <translation>Bibliothèque de matériaux</translation>
    </message>
    <message>
        <source>导出日志</source>
        <translation>Exporter les journaux</translation>
    </message>
    <message>
        <source>矫正偏移</source>
        <translation>Correction du décalage</translation>
    </message>
    <message>
        <source>流水线移动...</source>
        <translation>Convoyeur en mouvement...</translation>
    </message>
    <message>
        <source>标刻设置</source>
        <translation>Marquage</translation>
    </message>
    <message>
        <source>对象列表</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>发送预览数据</source>
        <translation>Envoyer les données d&apos;aperçu</translation>
    </message>
    <message>
        <source>预览(F1)</source>
        <translation>Aperçu (F1)</translation>
    </message>
    <message>
        <source>生成加工数据</source>
        <translation>Générer les données de travail</translation>
    </message>
    <message>
        <source>开始加工(F2)</source>
        <translation>Démarrer (F2)</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>没有对象被选取</source>
        <translation>Aucun objet sélectionné</translation>
    </message>
    <message>
        <source>坐标</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <source>网格:关</source>
        <translation>Grille : désactivée</translation>
    </message>
    <message>
        <source>辅助线:关</source>
        <translation>Ligne auxiliaire : désactivée</translation>
    </message>
    <message>
        <source>网格: 开</source>
        <translation>Grille : activée</translation>
    </message>
    <message>
        <source>网格: 关</source>
        <translation>Grille : désactivée</translation>
    </message>
    <message>
        <source>辅助线: 开</source>
        <translation>Ligne auxiliaire : activée</translation>
    </message>
    <message>
        <source>辅助线: 关</source>
        <translation>Ligne auxiliaire : désactivée</translation>
    </message>
    <message>
        <source>对象被选取</source>
        <translation>Objet sélectionné</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>语言切换</source>
        <translation>Changer de langue</translation>
    </message>
    <message>
        <source>确定要切换到 %1 吗？
应用将在重启后使用新语言。</source>
        <translation>Passer à %1 ?
La nouvelle langue s&apos;appliquera après le redémarrage.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>重启应用</source>
        <translation>Redémarrer l&apos;application</translation>
    </message>
    <message>
        <source>语言设置已保存。请重启应用使更改生效。</source>
        <translation>Le réglage de langue est enregistré. Redémarrez l&apos;application pour l&apos;appliquer.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>Le laser n&apos;est pas connecté ; vérifiez-le et réessayez !</translation>
    </message>
    <message>
        <source>矫正偏移设置</source>
        <translation>Correction du décalage</translation>
    </message>
    <message>
        <source>毫米 (mm)</source>
        <translation>Millimètres (mm)</translation>
    </message>
    <message>
        <source>像素 (px)</source>
        <translation>Pixels (px)</translation>
    </message>
    <message>
        <source>X 方向偏移:</source>
        <translation>Décalage X :</translation>
    </message>
    <message>
        <source>Y 方向偏移:</source>
        <translation>Décalage Y :</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Unité :</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>测试图形未发送</source>
        <translation>Motif de test non envoyé</translation>
    </message>
    <message>
        <source>“%1”未发送：与设备的数据连接已断开，重新连接 4 秒后仍未恢复。
请检查设备的连接后再试。</source>
        <translation>« %1 » n&apos;a pas été envoyé : la liaison de données avec l&apos;appareil est coupée et n&apos;a pas été rétablie 4 secondes après la reconnexion.
Vérifiez la connexion de l&apos;appareil, puis réessayez.</translation>
    </message>
    <message>
        <source>81个圆</source>
        <translation>81 cercles</translation>
    </message>
    <message>
        <source>9个圆</source>
        <translation>9 cercles</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Fréquence (kHz)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>X 方向偏移</source>
        <translation>Décalage en X</translation>
    </message>
    <message>
        <source>Y 方向偏移</source>
        <translation>Décalage en Y</translation>
    </message>
</context>
<context>
    <name>TopPropertyBar</name>
    <message>
        <source>填充</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>阵列</source>
        <translation>Matrice</translation>
    </message>
    <message>
        <source>轮廓</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>视觉对焦</source>
        <translation>Mise au point par vision</translation>
    </message>
    <message>
        <source>检测失败</source>
        <translation>Échec de la détection</translation>
    </message>
    <message>
        <source>未能检测到红蓝光点</source>
        <translation>Impossible de détecter les points rouge et bleu</translation>
    </message>
    <message>
        <source>当前厚度值不能小于0</source>
        <translation>L&apos;épaisseur ne peut pas être inférieure à 0</translation>
    </message>
    <message>
        <source>没有识别到两个点</source>
        <translation>Deux points n&apos;ont pas pu être reconnus</translation>
    </message>
</context>
<context>
    <name>UnsavedProject</name>
    <message>
        <source>保存更改</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>当前工程有未保存的更改，是否保存？</source>
        <translation>Le projet actuel contient des modifications non enregistrées. Voulez-vous les enregistrer ?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>UserInfoPopup</name>
    <message>
        <source>账户：</source>
        <translation>Compte :</translation>
    </message>
    <message>
        <source>昵称：</source>
        <translation>Pseudo :</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>账户：%1</source>
        <translation>Compte : %1</translation>
    </message>
    <message>
        <source>昵称：%1</source>
        <translation>Pseudo : %1</translation>
    </message>
    <message>
        <source>邮箱：%1</source>
        <translation>E-mail : %1</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Non défini</translation>
    </message>
</context>
<context>
    <name>VarTextDataCache</name>
    <message>
        <source>文件 %1 不存在</source>
        <translation>Le fichier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>文件 %1 不是文本、CSV 或 XLSX 文件</source>
        <translation>Le fichier %1 n&apos;est pas un fichier texte, CSV ou XLSX.</translation>
    </message>
    <message>
        <source>无法读取文件 %1：%2</source>
        <translation>Impossible de lire le fichier %1 : %2</translation>
    </message>
</context>
<context>
    <name>VariableTextWidget</name>
    <message>
        <source>增加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>前移</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>后移</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>换行</source>
        <translation>Retour à la ligne</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>阵列</source>
        <translation>Matrice</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>时间:</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>固定文本:</source>
        <translation>Texte fixe :</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Numéro de série :</translation>
    </message>
    <message>
        <source>日期:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>文件读取:</source>
        <translation>Depuis un fichier :</translation>
    </message>
    <message>
        <source>随机码:</source>
        <translation>Code aléatoire :</translation>
    </message>
    <message>
        <source>系统变量:</source>
        <translation>Variable système :</translation>
    </message>
    <message>
        <source>跳变:</source>
        <translation>Saut :</translation>
    </message>
    <message>
        <source>网络变量:</source>
        <translation>Variable réseau :</translation>
    </message>
    <message>
        <source>扫描码:</source>
        <translation>Code scanné :</translation>
    </message>
    <message>
        <source>TCP变量:</source>
        <translation>Variable TCP :</translation>
    </message>
    <message>
        <source>自定义输入:</source>
        <translation>Saisie personnalisée :</translation>
    </message>
    <message>
        <source>HTTP变量:</source>
        <translation>Variable HTTP :</translation>
    </message>
    <message>
        <source>未知类型:</source>
        <translation>Type inconnu :</translation>
    </message>
</context>
<context>
    <name>VisionConfig</name>
    <message>
        <source>视觉配置</source>
        <translation>Réglages vision</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>图像分辨率</source>
        <translation>Résolution de l&apos;image</translation>
    </message>
    <message>
        <source>相机曝光</source>
        <translation>Exposition de la caméra</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Éclairage d&apos;appoint</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>测试灯光</source>
        <translation>Tester l&apos;éclairage</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>无可用相机设备</source>
        <translation>Aucune caméra disponible</translation>
    </message>
</context>
<context>
    <name>VisualAutoFocus</name>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>红点检测调试窗口</source>
        <translation>Détection du point rouge (débogage)</translation>
    </message>
</context>
<context>
    <name>WaitForTheLoading</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>WifiConfig</name>
    <message>
        <source>WIFI配置</source>
        <translation>Paramètres WiFi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>AP模式</source>
        <translation>Mode AP</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>SSID和密码不能包含“:”或控制字符</source>
        <translation>Le SSID et le mot de passe ne peuvent contenir ni &quot;:&quot; ni caractères de contrôle</translation>
    </message>
    <message>
        <source>WiFi配置未发送</source>
        <translation>La configuration Wi-Fi n’a pas été envoyée</translation>
    </message>
    <message>
        <source>未连接控制器，请先连接设备</source>
        <translation>Aucun contrôleur n’est connecté. Veuillez d’abord connecter un appareil</translation>
    </message>
    <message>
        <source>SSID不能为空</source>
        <translation>Le SSID ne doit pas être vide</translation>
    </message>
</context>
<context>
    <name>ZAxisWidget</name>
    <message>
        <source>Z轴</source>
        <translation>Axe Z</translation>
    </message>
    <message>
        <source>待机使能</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Sens de marche</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>回零使能</source>
        <translation>Retour à l&apos;origine</translation>
    </message>
    <message>
        <source>激光测距</source>
        <translation>Télémètre laser</translation>
    </message>
    <message>
        <source>回零反转</source>
        <translation>Retour à l&apos;origine inversé</translation>
    </message>
</context>
<context>
    <name>stl3DModelWidget</name>
    <message>
        <source>光纤</source>
        <translation>Fibre</translation>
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
        <translation>Lumière bleue</translation>
    </message>
    <message>
        <source>CO2(二氧化碳)</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>外部光源</source>
        <translation>Source externe</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>3D内雕</source>
        <translation>Gravure interne 3D</translation>
    </message>
    <message>
        <source>打开3D文件</source>
        <translation>Ouvrir un fichier 3D</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.obj *.glb *.ply);;所有文件 (*)</source>
        <translation>Fichiers de modèle 3D (*.stl *.obj *.glb *.ply);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>正在提取轮廓</source>
        <translation>Extraction des contours</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Échec de l&apos;envoi des données</translation>
    </message>
    <message>
        <source>没有提取到轮廓</source>
        <translation>Aucun contour extrait</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Génération des données laser</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Envoi des données laser</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Connexion au réseau, veuillez patienter...</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Réseau reconnecté, veuillez réessayer</translation>
    </message>
    <message>
        <source>正在标刻...</source>
        <translation>Marquage en cours...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Aperçu en cours</translation>
    </message>
    <message>
        <source>数据生成失败</source>
        <translation>Échec de la génération des données</translation>
    </message>
    <message>
        <source>订单详情</source>
        <translation>Détails de la commande</translation>
    </message>
    <message>
        <source>字段</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>订单ID</source>
        <translation>ID de commande</translation>
    </message>
    <message>
        <source>订单编号</source>
        <translation>Numéro de commande</translation>
    </message>
    <message>
        <source>支付用户</source>
        <translation>Payé par</translation>
    </message>
    <message>
        <source>支付状态</source>
        <translation>État du paiement</translation>
    </message>
    <message>
        <source>支付方式</source>
        <translation>Mode de paiement</translation>
    </message>
    <message>
        <source>已上传%1张图片</source>
        <translation>%1 images envoyées</translation>
    </message>
    <message>
        <source>已生成%1张图片</source>
        <translation>%1 images générées</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>组%1 → 文件%2 : %3</source>
        <translation>Groupe %1 → fichier %2 : %3</translation>
    </message>
    <message>
        <source>无上传图片</source>
        <translation>Aucune image envoyée</translation>
    </message>
    <message>
        <source>下载当前选中图片</source>
        <translation>Télécharger l&apos;image sélectionnée</translation>
    </message>
    <message>
        <source>无生成图片</source>
        <translation>Aucune image générée</translation>
    </message>
    <message>
        <source>没有可下载的生成图片！</source>
        <translation>Aucune image générée à télécharger !</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.bmp)</source>
        <translation>Images (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>保存图片失败！</source>
        <translation>Impossible d&apos;enregistrer l&apos;image !</translation>
    </message>
    <message>
        <source>图片已保存至: %1</source>
        <translation>Image enregistrée dans : %1</translation>
    </message>
    <message>
        <source>订单列表</source>
        <translation>Liste des commandes</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>页码:</source>
        <translation>Page :</translation>
    </message>
    <message>
        <source>每页条数:</source>
        <translation>Par page :</translation>
    </message>
    <message>
        <source>开始时间:</source>
        <translation>Heure de début :</translation>
    </message>
    <message>
        <source>结束时间:</source>
        <translation>Heure de fin :</translation>
    </message>
    <message>
        <source>第 %1 页 / %2 条</source>
        <translation>Page %1 / %2 commandes</translation>
    </message>
    <message>
        <source>支付金额（元）</source>
        <translation>Montant (CNY)</translation>
    </message>
    <message>
        <source>用户ID</source>
        <translation>ID utilisateur</translation>
    </message>
    <message>
        <source>更新时间</source>
        <translation>Mis à jour</translation>
    </message>
    <message>
        <source>图片转2.5D图像</source>
        <translation>Image vers image 2.5D</translation>
    </message>
    <message>
        <source>3D内雕打标入口</source>
        <translation>Gravure interne 3D</translation>
    </message>
    <message>
        <source>用户登录</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>请输入登录账号</source>
        <translation>Saisissez votre compte</translation>
    </message>
    <message>
        <source>请输入登录密码</source>
        <translation>Saisissez votre mot de passe</translation>
    </message>
    <message>
        <source>记住我</source>
        <translation>Se souvenir de moi</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Mot de passe oublié</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>用户注册</source>
        <translation>Inscription</translation>
    </message>
    <message>
        <source>账号：</source>
        <translation>Compte :</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>请输入注册账号（唯一）</source>
        <translation>Saisissez un nom de compte (unique)</translation>
    </message>
    <message>
        <source>请输入注册密码</source>
        <translation>Saisissez un mot de passe</translation>
    </message>
    <message>
        <source>请确认注册密码</source>
        <translation>Confirmez le mot de passe</translation>
    </message>
    <message>
        <source>请输入昵称（可选）</source>
        <translation>Pseudo (facultatif)</translation>
    </message>
    <message>
        <source>请输入手机号（可选）</source>
        <translation>Numéro de téléphone (facultatif)</translation>
    </message>
    <message>
        <source>注册账号：</source>
        <translation>Compte :</translation>
    </message>
    <message>
        <source>注册密码：</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>Confirmer le mot de passe :</translation>
    </message>
    <message>
        <source>用户昵称：</source>
        <translation>Pseudo :</translation>
    </message>
    <message>
        <source>手机号码：</source>
        <translation>Numéro de téléphone :</translation>
    </message>
    <message>
        <source>完成注册</source>
        <translation>S&apos;inscrire</translation>
    </message>
    <message>
        <source>已有账号，登录</source>
        <translation>Déjà un compte ? Se connecter</translation>
    </message>
    <message>
        <source>订单操作</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>创建订单</source>
        <translation>Créer une commande</translation>
    </message>
    <message>
        <source>获取订单列表</source>
        <translation>Obtenir la liste des commandes</translation>
    </message>
    <message>
        <source>上传进度：</source>
        <translation>Progression de l&apos;envoi :</translation>
    </message>
    <message>
        <source>支付二维码+文件下载</source>
        <translation>Code QR de paiement + téléchargement des fichiers</translation>
    </message>
    <message>
        <source>创建订单后自动填充，或手动输入已有订单ID</source>
        <translation>Rempli après la création d&apos;une commande, ou saisissez l&apos;ID d&apos;une commande existante</translation>
    </message>
    <message>
        <source>当前订单ID：</source>
        <translation>ID de commande actuel :</translation>
    </message>
    <message>
        <source>获取微信支付二维码</source>
        <translation>Obtenir le code QR WeChat Pay</translation>
    </message>
    <message>
        <source>二维码区域</source>
        <translation>Zone du code QR</translation>
    </message>
    <message>
        <source>接口调用日志</source>
        <translation>Journal des requêtes</translation>
    </message>
    <message>
        <source>弹窗查询：页码=%1 每页=%2 开始=%3 结束=%4</source>
        <translation>Requête : page=%1 par page=%2 du=%3 au=%4</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>账号、密码不能为空!</source>
        <translation>Le compte et le mot de passe sont obligatoires !</translation>
    </message>
    <message>
        <source>发起请求：登录，账号：%1</source>
        <translation>Requête : connexion, compte : %1</translation>
    </message>
    <message>
        <source>两次输入的密码不一致!</source>
        <translation>Les deux mots de passe ne correspondent pas !</translation>
    </message>
    <message>
        <source>发起请求：注册，账号：%1</source>
        <translation>Requête : inscription, compte : %1</translation>
    </message>
    <message>
        <source>图片文件 (%1)</source>
        <translation>Fichiers image (%1)</translation>
    </message>
    <message>
        <source>选择的文件不是真实图片，请重新选择!</source>
        <translation>Le fichier choisi n&apos;est pas une image ; choisissez-en un autre !</translation>
    </message>
    <message>
        <source>已选择图片：%1</source>
        <translation>Image choisie : %1</translation>
    </message>
    <message>
        <source>发起请求：创建订单，支付金额：%1</source>
        <translation>Requête : créer une commande, montant : %1</translation>
    </message>
    <message>
        <source>订单ID不能为空!</source>
        <translation>L&apos;ID de commande est vide !</translation>
    </message>
    <message>
        <source>发起请求：获取微信支付二维码，订单ID：%1</source>
        <translation>Requête : code QR WeChat Pay, ID de commande : %1</translation>
    </message>
    <message>
        <source>下载生成图片成功: %1</source>
        <translation>Image générée téléchargée : %1</translation>
    </message>
    <message>
        <source>接口 [%1] 调用失败：%2</source>
        <translation>Échec de l&apos;appel [%1] : %2</translation>
    </message>
    <message>
        <source>=== 注册成功!可使用新账号登录 ===</source>
        <translation>=== Inscription réussie ! Connectez-vous avec le nouveau compte ===</translation>
    </message>
    <message>
        <source>注册成功!请使用新账号登录~</source>
        <translation>Inscription réussie ! Connectez-vous avec le nouveau compte</translation>
    </message>
    <message>
        <source>=== 订单详情获取成功 ===</source>
        <translation>=== Détails de la commande reçus ===</translation>
    </message>
    <message>
        <source>=== 订单列表获取成功，共%1条订单 ===</source>
        <translation>=== Liste des commandes reçue : %1 commandes ===</translation>
    </message>
    <message>
        <source>=== 订单列表为空 ===</source>
        <translation>=== La liste des commandes est vide ===</translation>
    </message>
    <message>
        <source>=== 微信支付二维码生成成功 ===</source>
        <translation>=== Code QR WeChat Pay créé ===</translation>
    </message>
    <message>
        <source>=== 登录成功 ===</source>
        <translation>=== Connexion réussie ===</translation>
    </message>
    <message>
        <source>登录成功!</source>
        <translation>Connexion réussie !</translation>
    </message>
    <message>
        <source>=== 登出成功 ===</source>
        <translation>=== Déconnexion réussie ===</translation>
    </message>
    <message>
        <source>登出成功!</source>
        <translation>Déconnexion réussie !</translation>
    </message>
    <message>
        <source>=== 订单创建成功，订单ID：%1 ===</source>
        <translation>=== Commande créée, ID de commande : %1 ===</translation>
    </message>
    <message>
        <source>订单创建完成!</source>
        <translation>Commande créée !</translation>
    </message>
    <message>
        <source>未登录</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>内雕文件：</source>
        <translation>Fichier de gravure interne :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Source laser</translation>
    </message>
    <message>
        <source>纹理图像</source>
        <translation>Image de texture</translation>
    </message>
    <message>
        <source>移动z轴(mm)</source>
        <translation>Déplacer l&apos;axe Z (mm)</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>图像转换</source>
        <translation>Conversion d&apos;image</translation>
    </message>
    <message>
        <source>图片转2.5D图</source>
        <translation>Image vers 2.5D</translation>
    </message>
    <message>
        <source>标刻完成恢复轴位置</source>
        <translation>Ramener l&apos;axe après le marquage</translation>
    </message>
    <message>
        <source>位移XYZ(mm)</source>
        <translation>Déplacement XYZ (mm)</translation>
    </message>
    <message>
        <source>等比缩放</source>
        <translation>Échelle uniforme</translation>
    </message>
    <message>
        <source>模型尺寸(mm)</source>
        <translation>Taille du modèle (mm)</translation>
    </message>
    <message>
        <source>点云</source>
        <translation>Nuage de points</translation>
    </message>
    <message>
        <source>XY间距(mm)</source>
        <translation>Espacement XY (mm)</translation>
    </message>
    <message>
        <source>XY最大间距(mm)</source>
        <translation>Espacement XY max. (mm)</translation>
    </message>
    <message>
        <source>Z间距(mm)</source>
        <translation>Espacement Z (mm)</translation>
    </message>
    <message>
        <source>层数</source>
        <translation>Couches</translation>
    </message>
    <message>
        <source>标刻次数</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>折射率：</source>
        <translation>Indice de réfraction :</translation>
    </message>
    <message>
        <source>水晶</source>
        <translation>Cristal</translation>
    </message>
    <message>
        <source>尺寸XYZ(mm)</source>
        <translation>Taille XYZ (mm)</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>隐藏水晶显示</source>
        <translation>Masquer le cristal</translation>
    </message>
    <message>
        <source>标刻</source>
        <translation>Marquer</translation>
    </message>
    <message>
        <source>轴深度(mm)</source>
        <translation>Profondeur d&apos;axe (mm)</translation>
    </message>
    <message>
        <source>校正深度(mm)</source>
        <translation>Correction de profondeur (mm)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Fréquence (kHz)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Puissance (%)</translation>
    </message>
    <message>
        <source>打点延时</source>
        <translation>Délai de point</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>对焦</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>请先检查设备连接!</source>
        <translation>Veuillez d&apos;abord vérifier la connexion de l&apos;appareil !</translation>
    </message>
    <message>
        <source>控制器未上报Z轴升降参数（%1），无法计算层间移动</source>
        <translation>Le contrôleur n&apos;a pas transmis les paramètres de levée Z (%1) ; les déplacements entre couches ne peuvent pas être calculés</translation>
    </message>
    <message>
        <source>请先加载模型</source>
        <translation>Veuillez d&apos;abord charger un modèle</translation>
    </message>
    <message>
        <source>后视图</source>
        <translation>vue arrière</translation>
    </message>
    <message>
        <source>前视图</source>
        <translation>vue de face</translation>
    </message>
    <message>
        <source>左视图</source>
        <translation>vue de gauche</translation>
    </message>
    <message>
        <source>右视图</source>
        <translation>vue de droite</translation>
    </message>
    <message>
        <source>底视图</source>
        <translation>vue de dessous</translation>
    </message>
    <message>
        <source>上视图</source>
        <translation>vue de dessus</translation>
    </message>
    <message>
        <source>标刻方向：%1</source>
        <translation>Direction de marquage : %1</translation>
    </message>
    <message>
        <source>按拖动后的视角倾斜切片，点击视图按钮恢复正视</source>
        <translation>tranches inclinées selon la vue déplacée ; cliquez sur un bouton de vue pour la redresser</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
</context>
</TS>
