<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="zh_CN">
<context>
    <name>AdvancedWidget</name>
    <message>
        <source>高级</source>
        <translation>Avançado</translation>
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
        <translation>[Canais]
1. Canal R (vermelho): componente vermelho da imagem; separa alvos vermelhos do fundo.
2. Canal G (verde): componente verde; separa alvos verdes do fundo.
3. Canal B (azul): componente azul; separa alvos azuis do fundo.
4. Canal H (matiz): matiz do espaço de cores HSV, o tipo de cor (0-179), independente do brilho; bom para correspondência exata de cor.
5. Canal S (saturação): saturação do espaço de cores HSV (0-255); quanto maior, mais viva a cor; distingue alvos de cor sólida e pálida.
6. Canal V (valor): brilho do espaço de cores HSV (0-255); bom para alvos com forte contraste claro/escuro.

[Limiar de binarização]
Faixa 0-255, aplicada aos pixels do canal escolhido:
- valor do pixel ≥ limiar → 255 (branco)
- valor do pixel &lt; limiar → 0 (preto)

[Reconhecimento]
1. Redução de ruído: descarta pixels escuros ou claros sem relação e destaca o contorno do alvo.
2. Contraste: converte alvo e fundo em preto e branco, o que torna a correspondência de template mais precisa.
3. Menos cálculo: imagens binárias são pequenas e reconhecidas um pouco mais rápido.
4. Cenários: canal e limiar combinados se adaptam a diferentes iluminações e fundos (ex.: limiar em H para cor, limiar em V para brilho).</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>R（红色）</source>
        <translation>R (vermelho)</translation>
    </message>
    <message>
        <source>G（绿色）</source>
        <translation>G (verde)</translation>
    </message>
    <message>
        <source>B（蓝色）</source>
        <translation>B (azul)</translation>
    </message>
    <message>
        <source>H（色调）</source>
        <translation>H (matiz)</translation>
    </message>
    <message>
        <source>S（饱和度）</source>
        <translation>S (saturação)</translation>
    </message>
    <message>
        <source>V（明度）</source>
        <translation>V (valor)</translation>
    </message>
    <message>
        <source>二值化阈值</source>
        <translation>Limiar de binarização</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>通道: %1, 阈值: %2</source>
        <translation>Canal: %1, limiar: %2</translation>
    </message>
    <message>
        <source>还未截取模版图像</source>
        <translation>Nenhuma imagem de template foi recortada</translation>
    </message>
</context>
<context>
    <name>CameraFieldRules</name>
    <message>
        <source>曝光</source>
        <translation>Exposição</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Ganho</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>Taxa de quadros</translation>
    </message>
    <message>
        <source>%1：“%2”不在相机的步长上：从 %3 起每 %4 一档（允许范围 %5）</source>
        <translation>%1: &quot;%2&quot; não é um dos passos da câmera: começam em %3 e sobem de %4 em %4 (faixa permitida %5)</translation>
    </message>
    <message>
        <source>%1：相机没有接受“%2”，设置未改变</source>
        <translation>%1: a câmera não aceitou &quot;%2&quot;; a configuração não foi alterada</translation>
    </message>
    <message>
        <source>%1：相机接受了“%2”，但无法读回它采用的值</source>
        <translation>%1: a câmera aceitou &quot;%2&quot;, mas não é possível ler de volta o valor que ela usa</translation>
    </message>
    <message>
        <source>%1：相机没有采用“%2”，而是设为“%3”</source>
        <translation>%1: a câmera não usou &quot;%2&quot; e definiu &quot;%3&quot; em seu lugar</translation>
    </message>
    <message>
        <source>曝光：%1 对应 %2 ×100 µs，超出相机的范围 %3，相机的曝光未改变</source>
        <translation>Exposição: %1 corresponde a %2 ×100 µs, fora da faixa da câmera %3; a exposição da câmera não foi alterada</translation>
    </message>
    <message>
        <source>%1：“%2”不是相机的曝光档位（允许范围 %3）</source>
        <translation>%1: &quot;%2&quot; não é um nível de exposição da câmera (intervalo permitido %3)</translation>
    </message>
    <message>
        <source>设置中保存的相机曝光无效。%1。相机的曝光未改变，请在设备设置中重新选择曝光。</source>
        <translation>A exposição da câmera guardada nas configurações é inválida. %1. A exposição da câmera não foi alterada; escolha a exposição novamente nas configurações do dispositivo.</translation>
    </message>
    <message>
        <source>%1，相机的曝光未改变</source>
        <translation>%1; a exposição da câmera não foi alterada</translation>
    </message>
</context>
<context>
    <name>CameraMirrorCorrection</name>
    <message>
        <source>相机矫正</source>
        <translation>Calibração da câmera</translation>
    </message>
    <message>
        <source>操作提示：</source>
        <translation>Instruções:</translation>
    </message>
    <message>
        <source>标定成功，准备好一张纸，在纸上绘制九个圆</source>
        <translation>Calibração concluída. Coloque uma folha de papel para marcar nove círculos nela</translation>
    </message>
    <message>
        <source>提示：</source>
        <translation>Aviso:</translation>
    </message>
    <message>
        <source>相机标定成功，接下来进行幅面校正。如果进行过幅面校正，可跳过该步骤</source>
        <translation>Calibração da câmera concluída; a seguir vem a correção do campo. Pule-a se o campo já foi corrigido</translation>
    </message>
    <message>
        <source>标定成功，再对标定板采集一张图像，进行幅面矫正</source>
        <translation>Calibração concluída. Capture mais uma imagem da placa de calibração para a correção do campo</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>Nenhuma câmera encontrada</translation>
    </message>
    <message>
        <source>相机标定成功，根据实际需要选择手动矫正或视觉矫正</source>
        <translation>Calibração da câmera concluída. Escolha correção manual ou por visão, conforme a necessidade</translation>
    </message>
    <message>
        <source>相机矫正失败，请重新矫正</source>
        <translation>Falha na calibração da câmera; calibre novamente</translation>
    </message>
    <message>
        <source>按预览按钮进行采集图像，当前采集进度: %1 / %2</source>
        <translation>Pressione Pré-visualizar para capturar imagens; capturadas até agora: %1 / %2</translation>
    </message>
    <message>
        <source>正在计算矫正参数，请稍等</source>
        <translation>Calculando os parâmetros de calibração, aguarde</translation>
    </message>
    <message>
        <source>相机矫正参数完成</source>
        <translation>Os parâmetros de calibração da câmera estão prontos</translation>
    </message>
    <message>
        <source>标定文件中未找到reprojection_error字段</source>
        <translation>O arquivo de calibração não tem o campo reprojection_error</translation>
    </message>
    <message>
        <source>读取标定文件异常</source>
        <translation>Não foi possível ler o arquivo de calibração</translation>
    </message>
    <message>
        <source>当前重投影误差为: %1 像素</source>
        <translation>Erro de reprojeção: %1 pixels</translation>
    </message>
    <message>
        <source>未检测到角点</source>
        <translation>Nenhum canto encontrado</translation>
    </message>
    <message>
        <source>矫正完成</source>
        <translation>Correção concluída</translation>
    </message>
    <message>
        <source>幅面矫正成功，准备好一张纸，进行振镜矫正</source>
        <translation>Correção do campo concluída. Coloque uma folha de papel para a correção do galvo</translation>
    </message>
    <message>
        <source>矫正失败，注意光线影响，可重新执行</source>
        <translation>Falha na correção; verifique a iluminação e tente novamente</translation>
    </message>
    <message>
        <source>注：</source>
        <translation>Obs.:</translation>
    </message>
    <message>
        <source>矫正失败</source>
        <translation>Falha na correção</translation>
    </message>
    <message>
        <source>矫正完成,注意图像是否正常，可以关闭此页面</source>
        <translation>Correção concluída. Verifique se a imagem está correta; esta página pode ser fechada</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>相机校正</source>
        <translation>Calibração da câmera</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Luz vermelha</translation>
    </message>
    <message>
        <source>幅面校正</source>
        <translation>Correção do campo</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Foco automático</translation>
    </message>
    <message>
        <source>使能补光灯</source>
        <translation>Ativar luz auxiliar</translation>
    </message>
    <message>
        <source>开启补光灯</source>
        <translation>Luz auxiliar ligada</translation>
    </message>
    <message>
        <source>曝光</source>
        <translation>Exposição</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Luz auxiliar</translation>
    </message>
    <message>
        <source>加工功率</source>
        <translation>Potência do laser</translation>
    </message>
    <message>
        <source>  %</source>
        <translation>  %</translation>
    </message>
    <message>
        <source>加工速度</source>
        <translation>Velocidade de marcação</translation>
    </message>
    <message>
        <source>（mm/s）</source>
        <translation>（mm/s）</translation>
    </message>
    <message>
        <source>重新矫正相机</source>
        <translation>Recalibrar câmera</translation>
    </message>
    <message>
        <source>手动矫正</source>
        <translation>Correção manual</translation>
    </message>
    <message>
        <source>视觉矫正</source>
        <translation>Correção por visão</translation>
    </message>
    <message>
        <source>上一张</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Pré-visualizar</translation>
    </message>
    <message>
        <source>范围</source>
        <translation>Faixa</translation>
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
        <translation>Enviar nove círculos</translation>
    </message>
    <message>
        <source>抓取图像</source>
        <translation>Capturar imagem</translation>
    </message>
    <message>
        <source>自动矫正</source>
        <translation>Correção automática</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>进行振镜校正</source>
        <translation>Corrigir o galvo</translation>
    </message>
    <message>
        <source>相机尚未标定；准备好一张纸，在纸上绘制九个圆</source>
        <translation>A câmera ainda não está calibrada; prepare uma folha de papel e marque nove círculos nela</translation>
    </message>
    <message>
        <source>未识别到相机设备，振镜校正只能使用手动测量的点</source>
        <translation>Nenhuma câmera detectada: a correção do galvanômetro só pode usar pontos medidos à mão</translation>
    </message>
    <message>
        <source>相机尚未标定；接下来进行幅面校正。如果进行过幅面校正，可跳过该步骤</source>
        <translation>A câmera ainda não está calibrada; segue-se a correção do campo. Se o campo já foi corrigido, este passo pode ser ignorado</translation>
    </message>
    <message>
        <source>相机尚未标定；对标定板采集一张图像，进行幅面矫正</source>
        <translation>A câmera ainda não está calibrada; capture uma imagem da placa de calibração para corrigir o campo</translation>
    </message>
</context>
<context>
    <name>CaptureGuide</name>
    <message>
        <source>第%1张</source>
        <translation>Imagem %1</translation>
    </message>
</context>
<context>
    <name>CorrectionFieldRules</name>
    <message>
        <source>点%1的%2坐标</source>
        <translation>Coordenada %2 do ponto %1</translation>
    </message>
    <message>
        <source>系数 b_%1 第%2行</source>
        <translation>Coeficiente b_%1, linha %2</translation>
    </message>
    <message>
        <source>圆标记尺寸</source>
        <translation>Tamanho da marca circular</translation>
    </message>
    <message>
        <source>%1：“%2”必须是奇数（允许范围 %3 内的奇数）</source>
        <translation>%1: “%2” deve ser ímpar (um número ímpar de %3)</translation>
    </message>
</context>
<context>
    <name>FileImport</name>
    <message>
        <source>无法导入文件 %1：%2</source>
        <translation>Não foi possível importar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>不是文件</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>文件无法读取（%1）</source>
        <translation>o arquivo não pode ser lido (%1)</translation>
    </message>
    <message>
        <source>文件过大（超过 %1 MB）</source>
        <translation>o arquivo é grande demais (mais de %1 MB)</translation>
    </message>
    <message>
        <source>文件为空</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>不是设置文件（内容不是文本）</source>
        <translation>não é um arquivo de configurações (o conteúdo não é texto)</translation>
    </message>
    <message>
        <source>文件不完整（最后一行被截断）</source>
        <translation>o arquivo está incompleto (a última linha está cortada)</translation>
    </message>
    <message>
        <source>第 %1 行不是设置文件的内容</source>
        <translation>a linha %1 não é conteúdo de configurações</translation>
    </message>
    <message>
        <source>第 %1 行：节 [%2] 重复出现</source>
        <translation>linha %1: a seção [%2] aparece repetida</translation>
    </message>
    <message>
        <source>第 %1 行：键 %2 重复出现</source>
        <translation>linha %1: a chave %2 aparece repetida</translation>
    </message>
    <message>
        <source>文件中没有任何设置</source>
        <translation>o arquivo não contém nenhuma configuração</translation>
    </message>
    <message>
        <source>文件格式错误（第 %1 个字节处：%2）</source>
        <translation>formato incorreto (no byte %1: %2)</translation>
    </message>
    <message>
        <source>成员 %1 重复出现</source>
        <translation>o membro %1 aparece repetido</translation>
    </message>
    <message>
        <source>无法创建临时文件夹</source>
        <translation>não é possível criar uma pasta temporária</translation>
    </message>
    <message>
        <source>不是设置文件</source>
        <translation>não é um arquivo de configurações</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>磁盘空间已满</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>磁盘为只读</source>
        <translation>o disco é somente leitura</translation>
    </message>
    <message>
        <source>文件为只读或已被锁定</source>
        <translation>o arquivo é somente leitura ou está bloqueado</translation>
    </message>
    <message>
        <source>没有写入文件夹 %1 的权限</source>
        <translation>sem permissão para gravar na pasta %1</translation>
    </message>
    <message>
        <source>文件夹 %1 不存在</source>
        <translation>a pasta %1 não existe</translation>
    </message>
    <message>
        <source>源文件 %1 不存在或无法读取</source>
        <translation>o arquivo de origem %1 não existe ou não pode ser lido</translation>
    </message>
    <message>
        <source>没有可写入的内容</source>
        <translation>não há conteúdo para gravar</translation>
    </message>
    <message>
        <source>写入在完成前被中断</source>
        <translation>a gravação foi interrompida antes de terminar</translation>
    </message>
    <message>
        <source>写入的文件不完整</source>
        <translation>o arquivo gravado está incompleto</translation>
    </message>
    <message>
        <source>写入失败（%1）</source>
        <translation>falha na gravação (%1)</translation>
    </message>
    <message>
        <source>无法保存文件 %1：%2</source>
        <translation>Não foi possível salvar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>同名的文件夹已存在</source>
        <translation>já existe uma pasta com esse nome</translation>
    </message>
</context>
<context>
    <name>GeneralTitleWidget</name>
    <message>
        <source>最小化</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Restaurar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>单次识别最大匹配个数阈值，规则：
- 单张图片触发一次识别流程时，系统最多识别并输出该数量的目标
- 当识别到的目标数量达到该阈值后，立即停止识别剩余目标（即使图片中还有未识别的目标）
- 参数范围：1~∞</source>
        <translation>Máximo de correspondências por reconhecimento:
- um reconhecimento de uma imagem encontra e informa no máximo esse número de alvos
- ao atingir esse número, o reconhecimento para (mesmo que a imagem contenha mais)
- faixa: 1~∞</translation>
    </message>
    <message>
        <source>最低匹配分数，规则：
- 识别分数 ≥ 此值 → 判定为有效识别（保留结果）
- 识别分数 ＜ 此值 → 判定为无效识别（过滤/无法识别）
- 参数范围：0~99</source>
        <translation>Pontuação mínima de correspondência:
- pontuação ≥ este valor → correspondência válida (mantida)
- pontuação &lt; este valor → não corresponde (descartada)
- faixa: 0~99</translation>
    </message>
    <message>
        <source>匹配结果重叠比率阈值（IOU阈值），规则：
- 重叠面积占单个匹配框面积的比例，过滤模板匹配中的重复/重叠匹配结果，避免同一目标被多次识别
- 参数范围：（0% ~ 100%），推荐取值（1%~20%）</source>
        <translation>Taxa de sobreposição das correspondências (limiar IOU):
- área sobreposta como fração de uma caixa de correspondência; correspondências repetidas ou sobrepostas são descartadas para que nenhum alvo seja encontrado duas vezes
- faixa: 0% ~ 100%, recomendado 1%~20%</translation>
    </message>
    <message>
        <source>模板匹配缺陷容忍差异比率，规则：
- 待检测区域与模板的像素差异面积占比 ≤ 此值 → 即使样品有缺角等小缺陷，仍判定为合格
- 差异面积占比 ＞ 此值 → 判定为缺陷（不合格），无法通过模板识别筛选
- 参数范围：（0% ~ 100%），推荐取值（1%~10%）</source>
        <translation>Diferença tolerada em relação ao template:
- área diferente ≤ esta fração → a peça passa mesmo com um pequeno defeito, como um canto lascado
- área diferente &gt; esta fração → a peça é defeituosa e não corresponde
- faixa: 0% ~ 100%, recomendado 1%~10%</translation>
    </message>
    <message>
        <source>视觉定位</source>
        <translation>Posicionamento por visão</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>幅面矫正参数无效，请先进行幅面矫正！</source>
        <translation>Os parâmetros de correção do campo não são válidos; corrija o campo primeiro!</translation>
    </message>
    <message>
        <source>相机打开失败，请检查相机连接或电源</source>
        <translation>Não foi possível abrir a câmera; verifique o cabo e a alimentação</translation>
    </message>
    <message>
        <source>还未训练模版</source>
        <translation>Nenhum template foi treinado</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>Nenhuma câmera encontrada</translation>
    </message>
    <message>
        <source>正在打开相机，请稍等</source>
        <translation>Abrindo a câmera, aguarde</translation>
    </message>
    <message>
        <source>坐标:</source>
        <translation>Posição:</translation>
    </message>
    <message>
        <source>灰度值:</source>
        <translation>Valor de cinza:</translation>
    </message>
    <message>
        <source>Source Image Size</source>
        <translation>Tamanho da imagem original</translation>
    </message>
    <message>
        <source>坐标：-1,-1</source>
        <translation>Posição: -1,-1</translation>
    </message>
    <message>
        <source>灰度值：-</source>
        <translation>Valor de cinza: -</translation>
    </message>
    <message>
        <source>坐标：%1,%2</source>
        <translation>Posição: %1,%2</translation>
    </message>
    <message>
        <source>灰度值：%1</source>
        <translation>Valor de cinza: %1</translation>
    </message>
    <message>
        <source>请选择一个通道</source>
        <translation>Escolha um canal</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>还未截取模版图像!</source>
        <translation>Nenhuma imagem de template foi recortada!</translation>
    </message>
    <message>
        <source>请先点击自动生成掩码</source>
        <translation>Clique primeiro em Máscara automática</translation>
    </message>
    <message>
        <source>Source Image Size：%1 x %2</source>
        <translation>Tamanho da imagem original: %1 x %2</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>相机</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>标定</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>匹配分数：</source>
        <translation>Pontuação:</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>自动掩码</source>
        <translation>Máscara automática</translation>
    </message>
    <message>
        <source>差异比率:</source>
        <translation>Taxa de diferença:</translation>
    </message>
    <message>
        <source>重叠比率：</source>
        <translation>Taxa de sobreposição:</translation>
    </message>
    <message>
        <source>手动修正掩码</source>
        <translation>Editar máscara à mão</translation>
    </message>
    <message>
        <source>匹配个数：</source>
        <translation>Correspondências:</translation>
    </message>
    <message>
        <source>匹配方法</source>
        <translation>Método de correspondência</translation>
    </message>
    <message>
        <source>NCC模版匹配</source>
        <translation>Correspondência de template NCC</translation>
    </message>
    <message>
        <source>边缘特征模版匹配</source>
        <translation>Correspondência de template por bordas</translation>
    </message>
    <message>
        <source>灰度图</source>
        <translation>Tons de cinza</translation>
    </message>
    <message>
        <source>保存模版</source>
        <translation>Salvar template</translation>
    </message>
    <message>
        <source>取图</source>
        <translation>Capturar imagem</translation>
    </message>
    <message>
        <source>读取模版</source>
        <translation>Carregar template</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>训练模版</source>
        <translation>Treinar template</translation>
    </message>
    <message>
        <source>截取模版</source>
        <translation>Recortar template</translation>
    </message>
    <message>
        <source>保存源图像和模版图像</source>
        <translation>Salvar imagens de origem e de template</translation>
    </message>
    <message>
        <source>测试边缘模版匹配算法</source>
        <translation>Testar correspondência de template por bordas</translation>
    </message>
    <message>
        <source>查看最佳边缘点集</source>
        <translation>Mostrar melhores pontos de borda</translation>
    </message>
    <message>
        <source>金字塔模板匹配</source>
        <translation>Correspondência de template em pirâmide</translation>
    </message>
    <message>
        <source>ORB 特征点匹配</source>
        <translation>Correspondência de pontos ORB</translation>
    </message>
    <message>
        <source>特征点模式融合匹配</source>
        <translation>Correspondência combinada de características</translation>
    </message>
    <message>
        <source>轮廓检测</source>
        <translation>Detecção de contornos</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>清空日志</source>
        <translation>Limpar log</translation>
    </message>
    <message>
        <source>截取类型</source>
        <translation>Forma do recorte</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>未检测到有效样品</source>
        <translation>Nenhuma peça válida encontrada</translation>
    </message>
    <message>
        <source>还未添加源图像</source>
        <translation>Ainda não há imagem de origem</translation>
    </message>
    <message>
        <source>图像转换失败</source>
        <translation>Falha na conversão da imagem</translation>
    </message>
    <message>
        <source>未识别到内容</source>
        <translation>Nada reconhecido</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Falha no reconhecimento</translation>
    </message>
    <message>
        <source>源图像不存在：%1</source>
        <translation>Imagem de origem não encontrada: %1</translation>
    </message>
    <message>
        <source>模板图像不存在：%1</source>
        <translation>Imagem de template não encontrada: %1</translation>
    </message>
    <message>
        <source>NCC匹配器未初始化</source>
        <translation>O correlacionador NCC não está configurado</translation>
    </message>
    <message>
        <source>源图像加载失败</source>
        <translation>Não foi possível carregar a imagem de origem</translation>
    </message>
    <message>
        <source>模板图像加载失败</source>
        <translation>Não foi possível carregar a imagem de template</translation>
    </message>
    <message>
        <source>训练模版失败</source>
        <translation>Falha ao treinar o template</translation>
    </message>
    <message>
        <source>NCC模版匹配结果:</source>
        <translation>Resultado da correspondência NCC:</translation>
    </message>
    <message>
        <source>NCC未识别到内容</source>
        <translation>NCC não reconheceu nada</translation>
    </message>
    <message>
        <source>边缘模版匹配结果:</source>
        <translation>Resultado da correspondência por bordas:</translation>
    </message>
    <message>
        <source>边缘匹配未识别到内容</source>
        <translation>A correspondência por bordas não reconheceu nada</translation>
    </message>
    <message>
        <source>创建保存目录失败，请检查桌面权限</source>
        <translation>Não foi possível criar a pasta de destino; verifique as permissões da área de trabalho</translation>
    </message>
    <message>
        <source>源图像为空，请先取图或加载图像</source>
        <translation>Sem imagem de origem; capture ou carregue uma imagem primeiro</translation>
    </message>
    <message>
        <source>模板图像为空，请先截取ROI模板</source>
        <translation>Sem imagem de template; recorte primeiro uma ROI de template</translation>
    </message>
    <message>
        <source>保存成功！
文件已保存到：%1</source>
        <translation>Salvo!
O arquivo está em: %1</translation>
    </message>
    <message>
        <source>源图像保存失败
</source>
        <translation>Não foi possível salvar a imagem de origem
</translation>
    </message>
    <message>
        <source>模板图像保存失败
</source>
        <translation>Não foi possível salvar a imagem de template
</translation>
    </message>
    <message>
        <source>还未截取模版图像</source>
        <translation>Nenhuma imagem de template foi recortada</translation>
    </message>
    <message>
        <source>训练模版成功</source>
        <translation>Template treinado</translation>
    </message>
    <message>
        <source>模板图像转换失败</source>
        <translation>Falha na conversão da imagem de template</translation>
    </message>
    <message>
        <source>边缘模板训练成功</source>
        <translation>Template de bordas treinado</translation>
    </message>
    <message>
        <source>尚未成功训练模版，无法保存！
请先截取ROI并点击【训练模版】。</source>
        <translation>Nenhum template foi treinado; nada a salvar!
Recorte uma ROI e clique em [Treinar template] primeiro.</translation>
    </message>
    <message>
        <source>从训练快照裁剪模版失败，请重新训练。</source>
        <translation>Não foi possível recortar o template da imagem de treino; treine novamente.</translation>
    </message>
    <message>
        <source>保存模板文件</source>
        <translation>Salvar arquivo de template</translation>
    </message>
    <message>
        <source>模板文件 (*.zpr)</source>
        <translation>Arquivos de template (*.zpr)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>无法打开文件进行写入!</source>
        <translation>Não é possível abrir o arquivo para gravação!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>模板保存成功（含训练时原图+ROI）</source>
        <translation>Template salvo (com a imagem de treino e a ROI)</translation>
    </message>
    <message>
        <source>选择模板文件</source>
        <translation>Escolher arquivo de template</translation>
    </message>
    <message>
        <source>无法打开模版文件!</source>
        <translation>Não é possível abrir o arquivo de template!</translation>
    </message>
    <message>
        <source>该模板未保存原图，无法精确还原ROI位置，请重新取图并框选ROI。</source>
        <translation>Este template não contém a imagem original, então a ROI não pode ser posicionada com exatidão; capture uma imagem e desenhe a ROI novamente.</translation>
    </message>
    <message>
        <source>模板加载成功，请检查ROI和预览图，确认无误后点击【训练模板】。</source>
        <translation>Template carregado. Verifique a ROI e a pré-visualização e clique em [Treinar template].</translation>
    </message>
    <message>
        <source>位置%1: (%2, %3), 角度: %4°, 分数: %5</source>
        <translation>Posição %1: (%2, %3), ângulo: %4°, pontuação: %5</translation>
    </message>
    <message>
        <source>文件：%1</source>
        <translation>Arquivo: %1</translation>
    </message>
    <message>
        <source>原因：%1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>文件大于 %1 MB，不是模板文件。</source>
        <translation>O arquivo tem mais de %1 MB e não é um arquivo de modelo.</translation>
    </message>
    <message>
        <source>文件为空。</source>
        <translation>O arquivo está vazio.</translation>
    </message>
    <message>
        <source>文件中没有模板参数，不是模板文件。</source>
        <translation>O arquivo não contém parâmetros de modelo e não é um arquivo de modelo.</translation>
    </message>
    <message>
        <source>%1 的值“%2”不是有效的数字。</source>
        <translation>O valor &quot;%2&quot; de %1 não é um número válido.</translation>
    </message>
    <message>
        <source>%1 的值 %2 超出允许的范围。</source>
        <translation>O valor %2 de %1 está fora do intervalo permitido.</translation>
    </message>
    <message>
        <source>%1 的图像数据已损坏。</source>
        <translation>Os dados de imagem de %1 estão danificados.</translation>
    </message>
    <message>
        <source>%1 的图像数据不完整：应有 %2 字节，实有 %3 字节。</source>
        <translation>Os dados de imagem de %1 estão incompletos: eram esperados %2 bytes, existem %3 bytes.</translation>
    </message>
    <message>
        <source>%1 的图像声称有 %2×%3 像素，超出了允许的大小或文件所含的数据。</source>
        <translation>A imagem de %1 declara %2×%3 pixels, mais do que o permitido ou do que o arquivo contém.</translation>
    </message>
    <message>
        <source>图像编码失败，模板文件未保存！</source>
        <translation>Não foi possível codificar a imagem; o arquivo de modelo não foi salvo!</translation>
    </message>
</context>
<context>
    <name>MaskEditorDialog</name>
    <message>
        <source>手动修正掩码（左键拖拽添加（白色）- 右键拖拽擦除（黑色））</source>
        <translation>Editar máscara (arraste com o botão esquerdo para adicionar (branco), com o direito para apagar (preto))</translation>
    </message>
    <message>
        <source>左键拖拽添加（白色）
右键拖拽擦除（黑色）</source>
        <translation>Arraste com o botão esquerdo para adicionar (branco)
Arraste com o botão direito para apagar (preto)</translation>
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
        <translation>Número de correspondências</translation>
    </message>
    <message>
        <source>匹配分数</source>
        <translation>Pontuação de correspondência</translation>
    </message>
    <message>
        <source>重叠比率</source>
        <translation>Taxa de sobreposição</translation>
    </message>
    <message>
        <source>差异比率</source>
        <translation>Taxa de diferença</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MirrorParamWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>标刻测试图形3*3</source>
        <translation>Marcar padrão de teste 3×3</translation>
    </message>
    <message>
        <source>设置振镜参数</source>
        <translation>Definir parâmetros do galvo</translation>
    </message>
    <message>
        <source>XY交换</source>
        <translation>Trocar XY</translation>
    </message>
    <message>
        <source>X反向</source>
        <translation>Inverter X</translation>
    </message>
    <message>
        <source>Y反向</source>
        <translation>Inverter Y</translation>
    </message>
    <message>
        <source>标刻图形大小</source>
        <translation>Tamanho do padrão</translation>
    </message>
    <message>
        <source>标刻测试图形</source>
        <translation>Marcar padrão de teste</translation>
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
        <translation>Posição:</translation>
    </message>
    <message>
        <source>灰度值：%1</source>
        <translation>Valor de cinza: %1</translation>
    </message>
</context>
<context>
    <name>NinePointsCorrection</name>
    <message>
        <source>还未加载标定图像</source>
        <translation>Nenhuma imagem de calibração carregada</translation>
    </message>
</context>
<context>
    <name>NumberField</name>
    <message>
        <source>%1：请输入“最小-最大”两个数值，例如 %2（允许范围 %3）</source>
        <translation>%1: informe dois valores como “mínimo-máximo”, por exemplo %2 (intervalo permitido %3)</translation>
    </message>
    <message>
        <source>%1：最小值 %2 大于最大值 %3</source>
        <translation>%1: o mínimo %2 é maior que o máximo %3</translation>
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
        <translation>%1: nenhum valor informado (intervalo permitido %2)</translation>
    </message>
    <message>
        <source>%1：“%2”不是数字（允许范围 %3）</source>
        <translation>%1: “%2” não é um número (intervalo permitido %3)</translation>
    </message>
    <message>
        <source>%1：“%2”的写法不明确：请用“%3”作小数点，不要使用千位分隔符（允许范围 %4）</source>
        <translation>%1: “%2” é ambíguo: use “%3” como separador decimal e nenhum separador de milhares (intervalo permitido %4)</translation>
    </message>
    <message>
        <source>%1：“%2”必须是整数（允许范围 %3）</source>
        <translation>%1: “%2” deve ser um número inteiro (intervalo permitido %3)</translation>
    </message>
    <message>
        <source>%1：“%2”最多只能有 %3 位小数（允许范围 %4）</source>
        <translation>%1: “%2” pode ter no máximo %3 casas decimais (intervalo permitido %4)</translation>
    </message>
    <message>
        <source>%1：“%2”不在允许范围 %3 内</source>
        <translation>%1: “%2” está fora do intervalo permitido %3</translation>
    </message>
    <message>
        <source>%1：当前的值 %2 不在允许范围 %3 内</source>
        <translation>%1: o valor atual %2 está fora do intervalo permitido %3</translation>
    </message>
    <message>
        <source>%1：当前的值 %2 不是整数，只能按 %3 的步长标刻（允许范围 %4）</source>
        <translation>%1: o valor atual %2 não é um número inteiro; só pode ser marcado em passos de %3 (intervalo permitido %4)</translation>
    </message>
</context>
<context>
    <name>USBCameraWidget</name>
    <message>
        <source>USB相机</source>
        <translation>Câmera USB</translation>
    </message>
    <message>
        <source>当前状态：</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>操作提示：</source>
        <translation>Instruções:</translation>
    </message>
    <message>
        <source>开启相机</source>
        <translation>Iniciar câmera</translation>
    </message>
    <message>
        <source>停止相机</source>
        <translation>Parar câmera</translation>
    </message>
    <message>
        <source>采集一帧图像</source>
        <translation>Capturar um quadro</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>曝光</source>
        <translation>Exposição</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Ganho</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>Taxa de quadros</translation>
    </message>
    <message>
        <source>翻转角度</source>
        <translation>Rotação</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>相机运行中</source>
        <translation>Câmera em funcionamento</translation>
    </message>
    <message>
        <source>可以截图，可以停止</source>
        <translation>É possível capturar imagens e parar a câmera</translation>
    </message>
    <message>
        <source>相机断开</source>
        <translation>Câmera desconectada</translation>
    </message>
    <message>
        <source>点击相机启动可使相机</source>
        <translation>Clique em Iniciar câmera para usar a câmera</translation>
    </message>
    <message>
        <source>无相机</source>
        <translation>Sem câmera</translation>
    </message>
    <message>
        <source>相机未打开，或不提供此项设置</source>
        <translation>A câmera não está aberta ou não oferece esta configuração</translation>
    </message>
</context>
<context>
    <name>VisCorAdvanceParamWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>高斯模糊：</source>
        <translation>Desfoque gaussiano:</translation>
    </message>
    <message>
        <source>自适应阈值：</source>
        <translation>Limiar adaptativo:</translation>
    </message>
    <message>
        <source>开运算：</source>
        <translation>Abertura:</translation>
    </message>
    <message>
        <source>闭运算：</source>
        <translation>Fechamento:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>高级参数设置</source>
        <translation>Parâmetros avançados</translation>
    </message>
    <message>
        <source>自适应阈值</source>
        <translation>Limiar adaptativo</translation>
    </message>
    <message>
        <source>高斯模糊</source>
        <translation>Desfoque gaussiano</translation>
    </message>
    <message>
        <source>开运算</source>
        <translation>Abertura</translation>
    </message>
    <message>
        <source>闭运算</source>
        <translation>Fechamento</translation>
    </message>
</context>
<context>
    <name>VisualCorrection</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>校正范围：</source>
        <translation>Faixa de correção:</translation>
    </message>
    <message>
        <source>点数：</source>
        <translation>Pontos:</translation>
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
        <translation>Foco automático</translation>
    </message>
    <message>
        <source>设置振镜参数</source>
        <translation>Definir parâmetros do galvo</translation>
    </message>
    <message>
        <source>标刻校正后的矩形</source>
        <translation>Marcar retângulo corrigido</translation>
    </message>
    <message>
        <source>工作区校正</source>
        <translation>Correção da área de trabalho</translation>
    </message>
    <message>
        <source>刷新图像</source>
        <translation>Atualizar imagem</translation>
    </message>
    <message>
        <source>多点矫正</source>
        <translation>Correção multiponto</translation>
    </message>
    <message>
        <source>校正方式</source>
        <translation>Método de correção</translation>
    </message>
    <message>
        <source>图像旋转</source>
        <translation>Girar imagem</translation>
    </message>
    <message>
        <source>手动点击</source>
        <translation>Clicar à mão</translation>
    </message>
    <message>
        <source>手动测量</source>
        <translation>Medir à mão</translation>
    </message>
    <message>
        <source>视觉识别</source>
        <translation>Reconhecimento por visão</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Reconhecimento automático</translation>
    </message>
    <message>
        <source>圆标记尺寸</source>
        <translation>Tamanho da marca circular</translation>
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
        <translation>Marcar padrão de teste (círculos)</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>标刻校正后的圆</source>
        <translation>Marcar círculos corrigidos</translation>
    </message>
    <message>
        <source>视觉测量</source>
        <translation>Medição por visão</translation>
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
        <translation>Marcar retângulo de teste</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>保存一张图像</source>
        <translation>Salvar uma imagem</translation>
    </message>
    <message>
        <source>切换到手动设置</source>
        <translation>Mudar para configuração manual</translation>
    </message>
    <message>
        <source>旋转图像</source>
        <translation>Girar imagem</translation>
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
        <translation>Definir parâmetros</translation>
    </message>
    <message>
        <source>切换回正常模式</source>
        <translation>Voltar ao modo normal</translation>
    </message>
    <message>
        <source>显示当前设置的参数</source>
        <translation>Mostrar parâmetros atuais</translation>
    </message>
    <message>
        <source>导入九点数据</source>
        <translation>Importar dados de nove pontos</translation>
    </message>
    <message>
        <source>打开指定参数文件</source>
        <translation>Abrir arquivo de parâmetros</translation>
    </message>
    <message>
        <source>导入多点数据</source>
        <translation>Importar dados multiponto</translation>
    </message>
    <message>
        <source>保存参数到文件</source>
        <translation>Salvar parâmetros em arquivo</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>视觉矫正</source>
        <translation>Correção por visão</translation>
    </message>
    <message>
        <source>还未进行初次校正</source>
        <translation>A primeira correção ainda não foi feita</translation>
    </message>
    <message>
        <source>还未进行二次校正</source>
        <translation>A segunda correção ainda não foi feita</translation>
    </message>
    <message>
        <source>场镜大小格式有误</source>
        <translation>O tamanho da lente de campo não é válido</translation>
    </message>
    <message>
        <source>保存校正参数</source>
        <translation>Salvar parâmetros de correção</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>参数保存成功！
文件: </source>
        <translation>Parâmetros salvos!
Arquivo: </translation>
    </message>
    <message>
        <source>参数保存失败！</source>
        <translation>Não foi possível salvar os parâmetros!</translation>
    </message>
    <message>
        <source>选择校正参数文件</source>
        <translation>Escolher arquivo de parâmetros de correção</translation>
    </message>
    <message>
        <source>参数加载失败！</source>
        <translation>Não foi possível carregar os parâmetros!</translation>
    </message>
    <message>
        <source>参数加载并发送成功！
文件: </source>
        <translation>Parâmetros carregados e enviados!
Arquivo: </translation>
    </message>
    <message>
        <source>幅面矫正参数无效，请先进行幅面矫正！</source>
        <translation>Os parâmetros de correção do campo não são válidos; corrija o campo primeiro!</translation>
    </message>
    <message>
        <source>手动测量不足九个点</source>
        <translation>Foram medidos menos de nove pontos</translation>
    </message>
    <message>
        <source>手动点击不足九个点</source>
        <translation>Foram clicados menos de nove pontos</translation>
    </message>
    <message>
        <source>识别不足九个点</source>
        <translation>Menos de nove pontos foram reconhecidos</translation>
    </message>
    <message>
        <source>识别不足%1个圆</source>
        <translation>Menos de %1 círculos foram reconhecidos</translation>
    </message>
    <message>
        <source>9点视觉测量成功</source>
        <translation>Medição por visão de nove pontos concluída</translation>
    </message>
    <message>
        <source>%1点视觉测量成功</source>
        <translation>Medição por visão de %1 pontos concluída</translation>
    </message>
    <message>
        <source>九点校验成功</source>
        <translation>Verificação de nove pontos concluída</translation>
    </message>
    <message>
        <source>点数请先选择为3x3</source>
        <translation>Defina primeiro os pontos como 3x3</translation>
    </message>
    <message>
        <source>还未进行九点校正</source>
        <translation>A correção de nove pontos ainda não foi feita</translation>
    </message>
    <message>
        <source>二次九点校验成功</source>
        <translation>Segunda verificação de nove pontos concluída</translation>
    </message>
    <message>
        <source>标记点不足%1个点</source>
        <translation>Menos de %1 pontos marcados</translation>
    </message>
    <message>
        <source>多点校验成功</source>
        <translation>Verificação multiponto concluída</translation>
    </message>
    <message>
        <source>多次校正参数无效</source>
        <translation>Os parâmetros de correção repetida não são válidos</translation>
    </message>
    <message>
        <source>选择九点坐标文件</source>
        <translation>Escolher arquivo de coordenadas de nove pontos</translation>
    </message>
    <message>
        <source>导入九点数据文件成功</source>
        <translation>Dados de nove pontos importados</translation>
    </message>
    <message>
        <source>选择多点坐标文件</source>
        <translation>Escolher arquivo de coordenadas multiponto</translation>
    </message>
    <message>
        <source>文本文件 (*.txt);;所有文件 (*.*)</source>
        <translation>Arquivos de texto (*.txt);;Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>导入多点数据文件成功</source>
        <translation>Dados multiponto importados</translation>
    </message>
    <message>
        <source>还未进行多次校正</source>
        <translation>A correção repetida ainda não foi feita</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>Nenhuma câmera encontrada</translation>
    </message>
    <message>
        <source>正在打开相机，请稍等</source>
        <translation>Abrindo a câmera, aguarde</translation>
    </message>
    <message>
        <source>工作区域校正成功</source>
        <translation>Correção da área de trabalho concluída</translation>
    </message>
    <message>
        <source>工作区域校正失败，请重新矫正</source>
        <translation>Falha na correção da área de trabalho; corrija novamente</translation>
    </message>
    <message>
        <source>请先选择两个点</source>
        <translation>Escolha primeiro dois pontos</translation>
    </message>
    <message>
        <source>没有可旋转的图像</source>
        <translation>Nenhuma imagem para girar</translation>
    </message>
    <message>
        <source>选择旋转方式</source>
        <translation>Escolher rotação</translation>
    </message>
    <message>
        <source>请选择旋转方式：</source>
        <translation>Como girar a imagem:</translation>
    </message>
    <message>
        <source>使两点连线水平</source>
        <translation>Tornar horizontal a linha entre os dois pontos</translation>
    </message>
    <message>
        <source>使两点连线垂直</source>
        <translation>Tornar vertical a linha entre os dois pontos</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>当前没有图像可保存</source>
        <translation>Não há imagem para salvar</translation>
    </message>
    <message>
        <source>无法创建文件夹: </source>
        <translation>Não é possível criar a pasta: </translation>
    </message>
    <message>
        <source>原图保存失败; </source>
        <translation>Não foi possível salvar a imagem original; </translation>
    </message>
    <message>
        <source>无法获取视频处理线程; </source>
        <translation>A thread de vídeo não está disponível; </translation>
    </message>
    <message>
        <source>校正后图像为空; </source>
        <translation>A imagem corrigida está vazia; </translation>
    </message>
    <message>
        <source>校正图保存失败; </source>
        <translation>Não foi possível salvar a imagem corrigida; </translation>
    </message>
    <message>
        <source>图像保存成功！
路径: %1</source>
        <translation>Imagem salva!
Caminho: %1</translation>
    </message>
    <message>
        <source>保存过程出错: </source>
        <translation>Erro ao salvar: </translation>
    </message>
    <message>
        <source>无法打开文件：%1</source>
        <translation>Não é possível abrir o arquivo: %1</translation>
    </message>
    <message>
        <source>文件过大，不是校正参数文件。</source>
        <translation>O arquivo é demasiado grande para ser um arquivo de parâmetros de correção.</translation>
    </message>
    <message>
        <source>第%1行无法读取：%2</source>
        <translation>A linha %1 não pode ser lida: %2</translation>
    </message>
    <message>
        <source>初次校正参数应各有9个，文件中为 %1。</source>
        <translation>A primeira correção precisa de 9 valores por eixo; o arquivo contém %1.</translation>
    </message>
    <message>
        <source>二次校正参数应各有9个或都没有，文件中为 %1。</source>
        <translation>A segunda correção precisa de 9 valores por eixo ou de nenhum; o arquivo contém %1.</translation>
    </message>
    <message>
        <source>正向模型参数应各有9个，文件中为 %1。</source>
        <translation>O modelo direto precisa de 9 valores por eixo; o arquivo contém %1.</translation>
    </message>
    <message>
        <source>文件: %1</source>
        <translation>Arquivo: %1</translation>
    </message>
    <message>
        <source>九点校正失败：点%1的逆向求解未收敛（偏差约 %2 mm），未发送任何参数。
请检查测量点的顺序和方向是否与理论点一致。</source>
        <translation>A correção de nove pontos falhou: a solução inversa do ponto %1 não convergiu (desvio de cerca de %2 mm); nenhum parâmetro foi enviado.
Verifique se os pontos medidos estão na mesma ordem e direção que os pontos teóricos.</translation>
    </message>
    <message>
        <source>多点校正的结果建立在当前生效的校正之上，测量点应来自用当前校正打出的标记。
确定发送新的校正参数吗？</source>
        <translation>A correção multiponto parte da correção atualmente em vigor: os pontos medidos devem vir de marcas feitas com essa correção.
Enviar os novos parâmetros de correção?</translation>
    </message>
    <message>
        <source>这组测量点与得出当前校正的测量点相同：再用它校正，会把同样的偏差再补偿一次。</source>
        <translation>Estes pontos medidos são os mesmos que originaram a correção atual: corrigir novamente com eles compensa o mesmo erro uma segunda vez.</translation>
    </message>
    <message>
        <source>文件过大，不是坐标文件。</source>
        <translation>O arquivo é demasiado grande para ser um arquivo de pontos.</translation>
    </message>
    <message>
        <source>导入失败！%1</source>
        <translation>Falha na importação! %1</translation>
    </message>
    <message>
        <source>文件为空。</source>
        <translation>O arquivo está vazio.</translation>
    </message>
    <message>
        <source>第%1行无法读作坐标：%2</source>
        <translation>A linha %1 não pode ser lida como um ponto: %2</translation>
    </message>
    <message>
        <source>第%1行的序号超出范围（1-9）：%2</source>
        <translation>A linha %1 tem um índice fora do intervalo 1-9: %2</translation>
    </message>
    <message>
        <source>第%1行的序号%2重复。</source>
        <translation>A linha %1 repete o índice %2.</translation>
    </message>
    <message>
        <source>文件中有效点数为 %1，需要正好9个点。</source>
        <translation>O arquivo contém %1 pontos válidos; são necessários exatamente 9.</translation>
    </message>
    <message>
        <source>文件中有效点数为 %1，需要 25、49 或 81 个点。</source>
        <translation>O arquivo contém %1 pontos válidos; são necessários 25, 49 ou 81.</translation>
    </message>
    <message>
        <source>校正范围</source>
        <translation>Faixa de correção</translation>
    </message>
    <message>
        <source>校正参数超出范围，未发送任何参数。</source>
        <translation>Um parâmetro de correção está fora do intervalo; nenhum parâmetro foi enviado.</translation>
    </message>
    <message>
        <source>参数文件中的校正参数超出范围，未发送任何参数。</source>
        <translation>Um parâmetro de correção do arquivo de parâmetros está fora do intervalo; nenhum parâmetro foi enviado.</translation>
    </message>
</context>
<context>
    <name>WizardFieldRules</name>
    <message>
        <source>曝光</source>
        <translation>Exposição</translation>
    </message>
    <message>
        <source>加工功率</source>
        <translation>Potência de marcação</translation>
    </message>
    <message>
        <source>加工速度</source>
        <translation>Velocidade de marcação</translation>
    </message>
</context>
</TS>
