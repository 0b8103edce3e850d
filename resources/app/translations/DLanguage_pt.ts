<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="zh_CN">
<context>
    <name>Brenlow</name>
    <message>
        <source>文件不存在：%1</source>
        <translation>Arquivo não encontrado: %1</translation>
    </message>
    <message>
        <source>上传图片格式不支持：%1（仅支持 %2）</source>
        <translation>Formato de imagem não suportado: %1 (apenas %2 são suportados)</translation>
    </message>
    <message>
        <source>文件打开失败：%1，原因：%2</source>
        <translation>Não é possível abrir o arquivo %1: %2</translation>
    </message>
    <message>
        <source>网络错误: </source>
        <translation>Erro de rede: </translation>
    </message>
    <message>
        <source>JSON解析失败: </source>
        <translation>Não é possível analisar a resposta JSON: </translation>
    </message>
    <message>
        <source>响应不是JSON对象</source>
        <translation>A resposta não é um objeto JSON</translation>
    </message>
    <message>
        <source>服务端未返回错误信息，原始响应：</source>
        <translation>O servidor não retornou mensagem de erro; resposta bruta: </translation>
    </message>
    <message>
        <source>token失效，请重新登录</source>
        <translation>Sua sessão expirou; faça login novamente</translation>
    </message>
    <message>
        <source>网络错误：</source>
        <translation>Erro de rede: </translation>
    </message>
</context>
<context>
    <name>BrenlowText</name>
    <message>
        <source>登录成功</source>
        <translation>Login efetuado</translation>
    </message>
    <message>
        <source>注册成功</source>
        <translation>Registrado</translation>
    </message>
    <message>
        <source>Token为空</source>
        <translation>O token está vazio</translation>
    </message>
    <message>
        <source>RSA公钥参数缺失</source>
        <translation>Faltam os parâmetros da chave pública RSA</translation>
    </message>
    <message>
        <source>查无记录</source>
        <translation>Nenhum registro encontrado</translation>
    </message>
    <message>
        <source>订单创建失败，未返回订单ID</source>
        <translation>Não foi possível criar o pedido: nenhum ID de pedido foi retornado</translation>
    </message>
    <message>
        <source>支付二维码链接无效</source>
        <translation>O link do QR code de pagamento não é válido</translation>
    </message>
    <message>
        <source>token验证失败</source>
        <translation>Falha na verificação do token</translation>
    </message>
    <message>
        <source>RSA公钥未初始化</source>
        <translation>A chave pública RSA não está configurada</translation>
    </message>
    <message>
        <source>RSA公钥验证失败</source>
        <translation>Não foi possível verificar a chave pública RSA</translation>
    </message>
    <message>
        <source>参数缺失</source>
        <translation>Falta um parâmetro</translation>
    </message>
    <message>
        <source>订单ID缺失</source>
        <translation>Falta o ID do pedido</translation>
    </message>
    <message>
        <source>分页参数不合法</source>
        <translation>Os parâmetros de paginação não são válidos</translation>
    </message>
    <message>
        <source>时间格式错误</source>
        <translation>O formato da hora está incorreto</translation>
    </message>
    <message>
        <source>支付金额格式非法</source>
        <translation>O valor do pagamento não é válido</translation>
    </message>
    <message>
        <source>未上传图片</source>
        <translation>Nenhuma imagem foi enviada</translation>
    </message>
    <message>
        <source>文件数据为空</source>
        <translation>Os dados do arquivo estão vazios</translation>
    </message>
    <message>
        <source>未找到接口处理器</source>
        <translation>Nenhum tratador para esta solicitação</translation>
    </message>
    <message>
        <source>服务地址未配置</source>
        <translation>O endereço do serviço não está configurado</translation>
    </message>
    <message>
        <source>应用密钥未配置</source>
        <translation>A chave do aplicativo não está configurada</translation>
    </message>
</context>
<context>
    <name>BrenlowWrapper</name>
    <message>
        <source>鉴权模块未初始化或正在初始化中</source>
        <translation>O módulo de autenticação ainda não está pronto</translation>
    </message>
    <message>
        <source>内部解析错误，请检查服务端响应内容解析器</source>
        <translation>Erro interno de análise: não foi possível ler a resposta do servidor</translation>
    </message>
    <message>
        <source>批量下载完成</source>
        <translation>Download em lote concluído</translation>
    </message>
    <message>
        <source>订单批量下载中断：%1</source>
        <translation>Download em lote do pedido interrompido: %1</translation>
    </message>
</context>
<context>
    <name>ContourOffset</name>
    <message>
        <source>轮廓或偏移距离超出了裁剪库能处理的范围</source>
        <translation>O contorno ou a distância de deslocamento está fora do intervalo que a biblioteca de recorte consegue tratar</translation>
    </message>
    <message>
        <source>裁剪库无法处理该轮廓：%1</source>
        <translation>A biblioteca de recorte não conseguiu processar o contorno: %1</translation>
    </message>
</context>
<context>
    <name>CropImageCommand</name>
    <message>
        <source>Crop Image</source>
        <translation>Recortar imagem</translation>
    </message>
</context>
<context>
    <name>DataGeneration</name>
    <message>
        <source>第%1个对象（形状编号 %2）的坐标不是有限数值</source>
        <translation>O objeto %1 (forma número %2) tem coordenadas que não são números finitos</translation>
    </message>
    <message>
        <source>3D对象的Z轴行程（%1 × %2 步）超出了一个步进字的范围</source>
        <translation>O curso Z do objeto 3D (%1 × %2 passos) excede o alcance de uma palavra de passo</translation>
    </message>
    <message>
        <source>3D对象有 %1 个层间距值，但有 %2 个层间步进</source>
        <translation>O objeto 3D tem %1 valores de espaçamento de camadas para %2 passos de camada</translation>
    </message>
    <message>
        <source>3D对象第 %1 个层间距处的深度不是有限数值</source>
        <translation>A profundidade do objeto 3D no espaçamento de camadas %1 não é um número finito</translation>
    </message>
    <message>
        <source>3D对象的Z轴行程 %1 步超出了一个步进字的范围</source>
        <translation>O curso Z do objeto 3D (%1 passos) excede o alcance de uma palavra de passo</translation>
    </message>
    <message>
        <source>位于 X %1 mm、Y %2 mm 的对象（%3 × %4 mm）超出了打标数据能表示的坐标范围</source>
        <translation>O objeto em X %1 mm, Y %2 mm (%3 × %4 mm) está além das coordenadas que os dados de marcação podem representar</translation>
    </message>
    <message>
        <source>延时对象的等待时间 %1 ms 超出了一个等待字能表示的范围（最长 %2 ms）</source>
        <translation>A espera de %1 ms do objeto de atraso excede o que uma palavra de espera pode representar (no máximo %2 ms)</translation>
    </message>
    <message>
        <source>延时对象的输送线距离 %1 mm 超出了一个等待字能表示的范围</source>
        <translation>A distância da esteira de %1 mm do objeto de atraso excede o que uma palavra de espera pode representar</translation>
    </message>
    <message>
        <source>预览的边框超出了打标数据能表示的坐标范围</source>
        <translation>A moldura de pré-visualização está além das coordenadas que os dados de marcação podem representar</translation>
    </message>
    <message>
        <source>位于 X %1 mm、Y %2 mm 的浮雕图片（%3 × %4 mm）的步进深度 %5 步不能为负数</source>
        <translation>A profundidade de passo de %5 passos da imagem em relevo em X %1 mm, Y %2 mm (%3 × %4 mm) não pode ser negativa</translation>
    </message>
    <message>
        <source>位于 X %1 mm、Y %2 mm 的浮雕图片（%3 × %4 mm）的Z轴行程 %5 步超出了一个步进字的范围</source>
        <translation>O curso Z de %5 passos da imagem em relevo em X %1 mm, Y %2 mm (%3 × %4 mm) excede o intervalo de uma palavra de passo</translation>
    </message>
</context>
<context>
    <name>Domain</name>
    <message>
        <source>Domain</source>
        <translation>Domínio</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Operação</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>颜色设置</source>
        <translation>Configurações de cor</translation>
    </message>
    <message>
        <source>灰度转换</source>
        <translation>Conversão para tons de cinza</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>视窗匹配</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>Ctrl+Alt+M</source>
        <translation>Ctrl+Alt+M</translation>
    </message>
    <message>
        <source>视窗填充</source>
        <translation>Preencher janela</translation>
    </message>
    <message>
        <source>Ctrl+Alt+F</source>
        <translation>Ctrl+Alt+F</translation>
    </message>
    <message>
        <source> 保存为</source>
        <translation> Salvar como</translation>
    </message>
    <message>
        <source>Ctrl+Alt+S</source>
        <translation>Ctrl+Alt+S</translation>
    </message>
    <message>
        <source>雕刻对象生成</source>
        <translation>Gerar objeto de gravação</translation>
    </message>
    <message>
        <source>Shift+C</source>
        <translation>Shift+C</translation>
    </message>
    <message>
        <source>径向灰度转换</source>
        <translation>Conversão radial para tons de cinza</translation>
    </message>
    <message>
        <source>全局灰度转换</source>
        <translation>Conversão global para tons de cinza</translation>
    </message>
    <message>
        <source>灰度转换取消</source>
        <translation>Cancelar conversão para tons de cinza</translation>
    </message>
    <message>
        <source>纯色设置</source>
        <translation>Definir cor sólida</translation>
    </message>
    <message>
        <source>取消纯色</source>
        <translation>Remover cor sólida</translation>
    </message>
    <message>
        <source>定向预览</source>
        <translation>Pré-visualização da orientação</translation>
    </message>
    <message>
        <source>Ctrl+Alt+D</source>
        <translation>Ctrl+Alt+D</translation>
    </message>
    <message>
        <source>模型缩放</source>
        <translation>Escalar modelo</translation>
    </message>
    <message>
        <source>隐藏水晶框</source>
        <translation>Ocultar caixa do cristal</translation>
    </message>
    <message>
        <source>水晶框可视化</source>
        <translation>Mostrar caixa do cristal</translation>
    </message>
    <message>
        <source>浮雕数据生成</source>
        <translation>Gerar dados de relevo</translation>
    </message>
    <message>
        <source>当前文件：</source>
        <translation>Arquivo atual:</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>显示水晶框</source>
        <translation>Mostrar caixa do cristal</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>读取模型文件时发生错误: %1</source>
        <translation>Erro ao ler o arquivo de modelo: %1</translation>
    </message>
    <message>
        <source>当前文件: %1</source>
        <translation>Arquivo atual: %1</translation>
    </message>
    <message>
        <source>%1 - 3D Viewer</source>
        <translation>%1 - Visualizador 3D</translation>
    </message>
    <message>
        <source>打开3D模型文件</source>
        <translation>Abrir arquivo de modelo 3D</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;所有文件 (*.*)</source>
        <translation>Arquivos de modelo 3D (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>无法打开模型文件 %1：%2</source>
        <translation>Não foi possível abrir o arquivo de modelo %1: %2</translation>
    </message>
    <message>
        <source>图片 %1 未能保存。</source>
        <translation>Não foi possível salvar a imagem %1.</translation>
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
        <translation>Não é um desenho DXF binário</translation>
    </message>
    <message>
        <source>图纸在第 %1 字节的组码中途结束</source>
        <translation>O desenho termina no meio de um código de grupo no byte %1</translation>
    </message>
    <message>
        <source>图纸在第 %1 字节、组 %2 的值中途结束</source>
        <translation>O desenho termina no meio do valor do grupo %2 no byte %1</translation>
    </message>
    <message>
        <source>图纸转换为文本后大于 %1 字节</source>
        <translation>O desenho é maior que %1 bytes como texto</translation>
    </message>
</context>
<context>
    <name>DxfGroupReader</name>
    <message>
        <source>第 %1 行不是组码</source>
        <translation>A linha %1 não é um código de grupo</translation>
    </message>
    <message>
        <source>图纸在第 %1 行的组中途结束</source>
        <translation>O desenho termina no meio de um grupo na linha %1</translation>
    </message>
    <message>
        <source>图纸文件不完整，在结尾之前被截断</source>
        <translation>O arquivo do desenho está incompleto: termina antes do fim</translation>
    </message>
</context>
<context>
    <name>DxfLibReader</name>
    <message>
        <source>DXF 读取库无法读取该图纸：%1</source>
        <translation>A biblioteca DXF não consegue ler o desenho: %1</translation>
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
    <name>FillPolygonDry</name>
    <message>
        <source>填充需要 %1 条线段，超过了每个对象允许的 %2 条</source>
        <translation>O preenchimento precisa de %1 segmentos de linha, mais do que os %2 permitidos por objeto</translation>
    </message>
    <message>
        <source>轮廓的坐标超出了裁剪库能处理的范围</source>
        <translation>O contorno tem coordenadas fora do intervalo que a biblioteca de recorte consegue tratar</translation>
    </message>
    <message>
        <source>裁剪库无法处理该轮廓：%1</source>
        <translation>A biblioteca de recorte não conseguiu processar o contorno: %1</translation>
    </message>
</context>
<context>
    <name>GenerationTask</name>
    <message>
        <source>任务已取消</source>
        <translation>Tarefa cancelada</translation>
    </message>
    <message>
        <source>没有可打标的内容：任务中没有任何对象会留下激光的痕迹</source>
        <translation>Nada para marcar: nenhum objeto do trabalho deixa um traço de laser</translation>
    </message>
</context>
<context>
    <name>Graphics3DShape</name>
    <message>
        <source>点坐标解析错误</source>
        <translation>Não é possível ler as coordenadas do ponto</translation>
    </message>
</context>
<context>
    <name>GraphicsBarcode</name>
    <message>
        <source>no bars</source>
        <translation>sem barras</translation>
    </message>
</context>
<context>
    <name>GraphicsBaseShape</name>
    <message>
        <source>rectangle</source>
        <translation>retângulo</translation>
    </message>
    <message>
        <source>（未记录文件名）</source>
        <translation>(nenhum nome de arquivo registrado)</translation>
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
        <translation>imagem colorida</translation>
    </message>
    <message>
        <source>点坐标解析错误</source>
        <translation>Não é possível ler as coordenadas do ponto</translation>
    </message>
    <message>
        <source>colorNum 数值解析错误</source>
        <translation>Não é possível ler o valor de colorNum</translation>
    </message>
    <message>
        <source>图片有 %1 × %2 像素，彩色图片最多 %3 像素、每边最多 %4 像素</source>
        <translation>a imagem tem %1 × %2 pixels; uma imagem colorida pode ter no máximo %3 pixels e %4 pixels por lado</translation>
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
        <translation>todos os %1 contorno(s) do desenho estão fora do intervalo de coordenadas</translation>
    </message>
    <message>
        <source>图纸的 %1 个轮廓全部含有无效数值</source>
        <translation>todos os %1 contorno(s) do desenho contêm valores numéricos inválidos</translation>
    </message>
    <message>
        <source>图纸的轮廓全部被略去：%1 个超出坐标范围，%2 个含有无效数值</source>
        <translation>todos os contornos do desenho foram omitidos: %1 fora do intervalo de coordenadas, %2 com valores numéricos inválidos</translation>
    </message>
    <message>
        <source>其变换使图纸超出 %1 个单位的范围</source>
        <translation>a transformação leva o desenho além de %1 unidades</translation>
    </message>
    <message>
        <source>图纸中没有可添加的图形</source>
        <translation>o desenho não contém nada que possa ser adicionado</translation>
    </message>
</context>
<context>
    <name>GraphicsItemGroup</name>
    <message>
        <source>group</source>
        <translation>grupo</translation>
    </message>
</context>
<context>
    <name>GraphicsLineItem</name>
    <message>
        <source>line</source>
        <translation>linha</translation>
    </message>
</context>
<context>
    <name>GraphicsPLTShape</name>
    <message>
        <source>vector</source>
        <translation>vetor</translation>
    </message>
    <message>
        <source>其变换使轮廓超出 %1 个单位的范围</source>
        <translation>a transformação leva o contorno além de %1 unidades</translation>
    </message>
    <message>
        <source>文件中的 %1 条路径全部含有无效数值、超出坐标范围或没有面积</source>
        <translation>todos os %1 caminho(s) do arquivo contêm valores inválidos, ultrapassam o intervalo de coordenadas ou não têm área</translation>
    </message>
    <message>
        <source>文件中没有可添加的图形</source>
        <translation>o arquivo não contém nenhum desenho que possa ser adicionado</translation>
    </message>
    <message>
        <source>图形超出 %1 个单位的坐标范围</source>
        <translation>o desenho ultrapassa o intervalo de coordenadas de %1 unidades</translation>
    </message>
</context>
<context>
    <name>GraphicsPolygonItem</name>
    <message>
        <source>polygon</source>
        <translation>polígono</translation>
    </message>
</context>
<context>
    <name>GraphicsRectItem</name>
    <message>
        <source>rectangle</source>
        <translation>retângulo</translation>
    </message>
</context>
<context>
    <name>GraphicsShapeEllipseItem</name>
    <message>
        <source>ellipse</source>
        <translation>elipse</translation>
    </message>
</context>
<context>
    <name>GraphicsTextItem</name>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
</context>
<context>
    <name>HpglReader</name>
    <message>
        <source>无法读取该文件</source>
        <translation>não é possível ler o arquivo</translation>
    </message>
    <message>
        <source>文件大于 %1 MiB</source>
        <translation>o arquivo é maior que %1 MiB</translation>
    </message>
</context>
<context>
    <name>ItemXml</name>
    <message>
        <source>%1=&quot;%2&quot; 不是有限数值，改用 %3</source>
        <translation>%1=&quot;%2&quot; não é um número finito; é usado %3</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; 超出坐标范围（最大 %3 个单位）</source>
        <translation>%1=&quot;%2&quot; está fora do intervalo de coordenadas (no máximo %3 unidades)</translation>
    </message>
    <message>
        <source>“%1”声明了 %2 个点，但最多只含 %3 个</source>
        <translation>&quot;%1&quot; declara %2 pontos, mas contém no máximo %3</translation>
    </message>
</context>
<context>
    <name>ModelAlgoManager</name>
    <message>
        <source>提取进度</source>
        <translation>Progresso da extração</translation>
    </message>
    <message>
        <source>分析模型色彩主成分...</source>
        <translation>Analisando as cores principais do modelo...</translation>
    </message>
    <message>
        <source>自适应采样...</source>
        <translation>Amostragem adaptativa...</translation>
    </message>
    <message>
        <source>路径生成进度</source>
        <translation>Progresso da geração de caminhos</translation>
    </message>
    <message>
        <source>任务已取消</source>
        <translation>Tarefa cancelada</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>开始提取: 1 / 4</source>
        <translation>Extração iniciada: 1 / 4</translation>
    </message>
    <message>
        <source>提取进度: 2 / 4</source>
        <translation>Progresso da extração: 2 / 4</translation>
    </message>
    <message>
        <source>提取进度: 3 / 4</source>
        <translation>Progresso da extração: 3 / 4</translation>
    </message>
    <message>
        <source>提取进度: 4 / 4</source>
        <translation>Progresso da extração: 4 / 4</translation>
    </message>
</context>
<context>
    <name>ModelColorPalette</name>
    <message>
        <source>模型调色板</source>
        <translation>Paleta de cores do modelo</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ModelFileLoader</name>
    <message>
        <source>Assimp加载失败: %1</source>
        <translation>O Assimp não conseguiu carregar o modelo: %1</translation>
    </message>
    <message>
        <source>文件中没有三角面</source>
        <translation>o arquivo não contém triângulos</translation>
    </message>
    <message>
        <source>模型的坐标超出了可以计算的范围</source>
        <translation>as coordenadas do modelo ultrapassam o intervalo que pode ser calculado</translation>
    </message>
    <message>
        <source>模型没有尺寸：所有顶点都在同一点上</source>
        <translation>o modelo não tem tamanho: todos os seus vértices estão no mesmo ponto</translation>
    </message>
</context>
<context>
    <name>ModelRTSTranformationDialog</name>
    <message>
        <source>模型刚体变换</source>
        <translation>Transformação do modelo</translation>
    </message>
    <message>
        <source>缩放X</source>
        <translation>Escala X</translation>
    </message>
    <message>
        <source>缩放Y</source>
        <translation>Escala Y</translation>
    </message>
    <message>
        <source>缩放Z</source>
        <translation>Escala Z</translation>
    </message>
    <message>
        <source>平移X</source>
        <translation>Mover X</translation>
    </message>
    <message>
        <source>平移Y</source>
        <translation>Mover Y</translation>
    </message>
    <message>
        <source>平移Z</source>
        <translation>Mover Z</translation>
    </message>
    <message>
        <source>旋转X</source>
        <translation>Girar X</translation>
    </message>
    <message>
        <source>旋转Y</source>
        <translation>Girar Y</translation>
    </message>
    <message>
        <source>旋转Z</source>
        <translation>Girar Z</translation>
    </message>
    <message>
        <source>尺寸X</source>
        <translation>Tamanho X</translation>
    </message>
    <message>
        <source>尺寸Y</source>
        <translation>Tamanho Y</translation>
    </message>
    <message>
        <source>尺寸Z</source>
        <translation>Tamanho Z</translation>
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
    <name>PictureFileReader</name>
    <message>
        <source>文件不存在</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>无法读取该文件</source>
        <translation>não é possível ler o arquivo</translation>
    </message>
    <message>
        <source>文件为空</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>不是可以读取的图片文件</source>
        <translation>não é um arquivo de imagem legível</translation>
    </message>
    <message>
        <source>图片文件不完整或已损坏</source>
        <translation>o arquivo de imagem está incompleto ou danificado</translation>
    </message>
    <message>
        <source>图片声明的尺寸 %1 × %2 像素远大于文件（%3 字节）所能容纳的数据，文件已损坏</source>
        <translation>a imagem declara um tamanho de %1 × %2 pixels, muito mais do que um arquivo de %3 bytes pode conter; o arquivo está danificado</translation>
    </message>
    <message>
        <source>图片有 %1 × %2 像素，需要约 %3 MiB 内存，而系统当前可用的内存只有 %4 MiB</source>
        <translation>a imagem tem %1 × %2 pixels e precisa de cerca de %3 MiB de memória, mas o sistema só tem %4 MiB livres</translation>
    </message>
    <message>
        <source>图片需要约 %1 MiB 内存，超过了环境变量 QT_IMAGEIO_MAXALLOC 设定的 %2 MiB 上限</source>
        <translation>a imagem precisa de cerca de %1 MiB de memória, mais do que o limite de %2 MiB definido pela variável de ambiente QT_IMAGEIO_MAXALLOC</translation>
    </message>
</context>
<context>
    <name>PreviewDirectionSelector</name>
    <message>
        <source>定向90°旋转预览</source>
        <translation>Pré-visualização da orientação a 90°</translation>
    </message>
    <message>
        <source>记录当前为最近</source>
        <translation>Guardar atual como mais recente</translation>
    </message>
    <message>
        <source>恢复到原始</source>
        <translation>Voltar ao original</translation>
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
        <translation>Voltar ao mais recente</translation>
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
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>não é possível ler o arquivo</translation>
    </message>
    <message>
        <source>工程包已损坏：开头不完整</source>
        <translation>o pacote de projeto está danificado: o início está incompleto</translation>
    </message>
    <message>
        <source>无法创建工程的临时文件夹</source>
        <translation>não é possível criar a pasta temporária do projeto</translation>
    </message>
    <message>
        <source>工程包已损坏：第 %1 项不完整</source>
        <translation>o pacote de projeto está danificado: a entrada %1 está incompleta</translation>
    </message>
    <message>
        <source>工程包第 %1 项的文件名不可用</source>
        <translation>o nome de arquivo da entrada %1 do pacote de projeto não pode ser usado</translation>
    </message>
    <message>
        <source>无法写入临时文件 %1</source>
        <translation>não é possível gravar o arquivo temporário %1</translation>
    </message>
    <message>
        <source>文件名 %1 不能放入工程包</source>
        <translation>o nome de arquivo %1 não pode entrar em um pacote de projeto</translation>
    </message>
    <message>
        <source>文件 %1 太大，无法放入工程包</source>
        <translation>o arquivo %1 é grande demais para um pacote de projeto</translation>
    </message>
    <message>
        <source>不是工程包</source>
        <translation>não é um pacote de projeto</translation>
    </message>
    <message>
        <source>工程包第 %1 项与前面的同名项内容不同</source>
        <translation>o item %1 do pacote de projeto tem o nome de um item anterior, mas outro conteúdo</translation>
    </message>
</context>
<context>
    <name>ProjectReader</name>
    <message>
        <source>第 %1 行：%2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>文档不完整，在此提前结束</source>
        <translation>o documento está incompleto e termina antes do tempo aqui</translation>
    </message>
    <message>
        <source>文档在第 %1 列含有不应出现的内容</source>
        <translation>o documento contém conteúdo inesperado na coluna %1</translation>
    </message>
    <message>
        <source>文档在第 %1 列格式有误</source>
        <translation>o documento está malformado na coluna %1</translation>
    </message>
    <message>
        <source>无法创建工程的临时文件夹</source>
        <translation>não é possível criar a pasta temporária do projeto</translation>
    </message>
    <message>
        <source>工程包中没有画布文档 %1</source>
        <translation>o pacote de projeto não contém o documento de tela %1</translation>
    </message>
    <message>
        <source>画布文档 %1 无法读取</source>
        <translation>não é possível ler o documento de tela %1</translation>
    </message>
    <message>
        <source>内存不足，文档无法读取</source>
        <translation>memória insuficiente para ler o documento</translation>
    </message>
    <message>
        <source>文档无法读取</source>
        <translation>não é possível ler o documento</translation>
    </message>
    <message>
        <source>不是工程文档：其中没有画布</source>
        <translation>não é um documento de projeto: não tem tela</translation>
    </message>
    <message>
        <source>工程的读取已中止</source>
        <translation>a leitura do projeto foi interrompida</translation>
    </message>
    <message>
        <source>组的嵌套超过 %1 层</source>
        <translation>os grupos estão aninhados em mais de %1 níveis</translation>
    </message>
    <message>
        <source>其轮廓超出画布 %1 个单位的范围</source>
        <translation>o contorno ultrapassa as %1 unidades que a tela pode abranger</translation>
    </message>
    <message>
        <source>第 %1 行：“%2”元素无法使用：%3</source>
        <translation>Linha %1: o elemento &quot;%2&quot; não pode ser usado: %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Align Items</source>
        <translation>Alinhar itens</translation>
    </message>
    <message>
        <source>Move Graphics Items</source>
        <translation>Mover itens gráficos</translation>
    </message>
    <message>
        <source>WH Graphics Items</source>
        <translation>Largura/altura dos itens gráficos</translation>
    </message>
    <message>
        <source>Mirror Graphics Items</source>
        <translation>Espelhar itens gráficos</translation>
    </message>
    <message>
        <source>设置阵列参数</source>
        <translation>Definir parâmetros da matriz</translation>
    </message>
</context>
<context>
    <name>QrEncoder</name>
    <message>
        <source>the text does not fit the largest symbol</source>
        <translation>o texto não cabe no maior símbolo</translation>
    </message>
    <message>
        <source>the text cannot be encoded</source>
        <translation>o texto não pode ser codificado</translation>
    </message>
</context>
<context>
    <name>QrSymbolBuild</name>
    <message>
        <source>GS1 data needs &quot;(AI)&quot; groups starting with (01)</source>
        <translation>Dados GS1 precisam de grupos &quot;(AI)&quot; começando com (01)</translation>
    </message>
    <message>
        <source>the text cannot be encoded</source>
        <translation>o texto não pode ser codificado</translation>
    </message>
    <message>
        <source>the encoder delivered no modules</source>
        <translation>o codificador não gerou módulos</translation>
    </message>
</context>
<context>
    <name>Quarvel</name>
    <message>
        <source>文件不存在</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>不支持的文件类型</source>
        <translation>este tipo de arquivo não é suportado</translation>
    </message>
</context>
<context>
    <name>ReliefReconstructPipeline</name>
    <message>
        <source>路径生成进度</source>
        <translation>Progresso da geração de caminhos</translation>
    </message>
    <message>
        <source>任务已取消</source>
        <translation>Tarefa cancelada</translation>
    </message>
    <message>
        <source>生成完毕</source>
        <translation>Geração concluída</translation>
    </message>
</context>
<context>
    <name>SVGModel</name>
    <message>
        <source>元素嵌套超过 %1 层</source>
        <translation>os seus elementos estão aninhados em mais de %1 níveis</translation>
    </message>
    <message>
        <source>文件不完整（第 %1 行后中断）</source>
        <translation>o arquivo está incompleto (interrompe-se após a linha %1)</translation>
    </message>
    <message>
        <source>第 %1 行有 XML 错误</source>
        <translation>a linha %1 contém um erro de XML</translation>
    </message>
    <message>
        <source>不是 SVG 图形文件</source>
        <translation>não é um desenho SVG</translation>
    </message>
    <message>
        <source>无法读取该文件</source>
        <translation>não é possível ler o arquivo</translation>
    </message>
    <message>
        <source>文件大于 %1 MiB</source>
        <translation>o arquivo é maior que %1 MiB</translation>
    </message>
</context>
<context>
    <name>ShapeXmlSections</name>
    <message>
        <source>%1 x %2 个单元的阵列超过一个对象最多可有的 %3 个单元</source>
        <translation>uma matriz de %1 x %2 células excede as %3 que um objeto pode ter</translation>
    </message>
</context>
<context>
    <name>SlicingSettingsDialog</name>
    <message>
        <source>轮廓提取参数设置</source>
        <translation>Configurações de extração de contornos</translation>
    </message>
    <message>
        <source>切片法向量X</source>
        <translation>Normal da fatia X</translation>
    </message>
    <message>
        <source>切片法向量Y</source>
        <translation>Normal da fatia Y</translation>
    </message>
    <message>
        <source>切片法向量Z</source>
        <translation>Normal da fatia Z</translation>
    </message>
    <message>
        <source>层间距</source>
        <translation>Espaçamento entre camadas</translation>
    </message>
    <message>
        <source>等比缩放</source>
        <translation>Escala uniforme</translation>
    </message>
    <message>
        <source>抖动系数</source>
        <translation>Coeficiente de pontilhado</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5，可增强平行于切片面片的采样效果，仅作用于obj, glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5: melhora a amostragem de faces paralelas às fatias; só modelos texturizados (obj, glb)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>层合并阈值</source>
        <translation>Limiar de fusão de camadas</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01，合并相邻稀疏层，减少标刻层数，仅作用于obj, glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01: une camadas esparsas vizinhas para marcar menos camadas; só modelos texturizados (obj, glb)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>%1、%2、%3 不能全为 0：切片平面需要一个方向。</source>
        <translation>%1, %2 e %3 não podem ser todos 0: o plano de corte precisa de uma direção.</translation>
    </message>
</context>
<context>
    <name>SnapShotSettingDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>分辨率(宽×高)</source>
        <translation>Resolução (largura × altura)</translation>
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
        <translation>largura</translation>
    </message>
    <message>
        <source>高</source>
        <translation>altura</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>请输入文件名：图片以它为名保存。</source>
        <translation>Digite um nome de arquivo: a imagem é salva com esse nome.</translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>Tip</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Trellick</name>
    <message>
        <source>校正系数不是有限数</source>
        <translation>Um coeficiente de correção não é um número finito</translation>
    </message>
    <message>
        <source>正方形边长必须大于0</source>
        <translation>O lado do quadrado deve ser maior que 0</translation>
    </message>
    <message>
        <source>插入点数不能为负数</source>
        <translation>O número de pontos inseridos não pode ser negativo</translation>
    </message>
    <message>
        <source>视场尺寸必须大于0</source>
        <translation>O tamanho do campo deve ser maior que 0</translation>
    </message>
    <message>
        <source>实际点数少于理论点数</source>
        <translation>Foram medidos menos pontos que os do padrão</translation>
    </message>
    <message>
        <source>标定点数不能少于9个</source>
        <translation>São necessários pelo menos 9 pontos de calibração</translation>
    </message>
</context>
<context>
    <name>VarTextDataFile</name>
    <message>
        <source>%1 无法打开</source>
        <translation>não é possível abrir %1</translation>
    </message>
    <message>
        <source>%1 不是普通文件</source>
        <translation>%1 não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1 无法打开：%2</source>
        <translation>não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 超过 %2 字节</source>
        <translation>%1 tem mais de %2 bytes</translation>
    </message>
    <message>
        <source>%1 不是 UTF-8 编码，且没有可用的 GBK 解码器</source>
        <translation>%1 não está em UTF-8 e não há decodificador GBK disponível</translation>
    </message>
    <message>
        <source>文件含有超过 %1 行</source>
        <translation>o arquivo contém mais de %1 linhas</translation>
    </message>
    <message>
        <source>文件含有超过 %1 个单元格</source>
        <translation>o arquivo contém mais de %1 células</translation>
    </message>
    <message>
        <source>未指定数据文件</source>
        <translation>Nenhum arquivo de dados foi indicado</translation>
    </message>
    <message>
        <source>%1 不存在</source>
        <translation>%1 não existe</translation>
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
        <translation>O arquivo descompactado excede o limite de %1 MiB</translation>
    </message>
    <message>
        <source>文件不存在: %1</source>
        <translation>Arquivo não encontrado: %1</translation>
    </message>
    <message>
        <source>无法打开文件: %1</source>
        <translation>Não é possível abrir o arquivo: %1</translation>
    </message>
    <message>
        <source>未能从文件中提取到矢量路径</source>
        <translation>Não foi possível ler caminhos vetoriais do arquivo</translation>
    </message>
</context>
<context>
    <name>XlsxSheetReader</name>
    <message>
        <source>%1 不是 XLSX 工作簿（不是 ZIP 压缩包）</source>
        <translation>%1 não é uma pasta de trabalho XLSX (não é um arquivo ZIP)</translation>
    </message>
    <message>
        <source>工作簿的部件 %1 超过 %2 字节</source>
        <translation>a parte %1 da pasta de trabalho tem mais de %2 bytes</translation>
    </message>
    <message>
        <source>工作簿的部件 %1 无法读取：%2</source>
        <translation>não é possível ler a parte %1 da pasta de trabalho: %2</translation>
    </message>
    <message>
        <source>%1 中没有工作簿</source>
        <translation>%1 não contém nenhuma pasta de trabalho</translation>
    </message>
    <message>
        <source>%1 中没有工作表</source>
        <translation>%1 não contém nenhuma planilha</translation>
    </message>
    <message>
        <source>%1 没有指明当前工作表在哪里</source>
        <translation>%1 não indica onde está sua planilha ativa</translation>
    </message>
    <message>
        <source>%1 含有超过 %2 个字符串</source>
        <translation>%1 contém mais de %2 cadeias de texto</translation>
    </message>
    <message>
        <source>%1 中没有部件 %2</source>
        <translation>%1 não tem a parte %2</translation>
    </message>
    <message>
        <source>%1 含有超过 %2 个单元格</source>
        <translation>%1 contém mais de %2 células</translation>
    </message>
</context>
<context>
    <name>dx_iface</name>
    <message>
        <source>本软件无法读取 DWG 图纸，请在 CAD 软件中将其另存为 DXF 格式后再导入</source>
        <translation>Este programa não consegue ler desenhos DWG; salve o desenho como DXF no seu programa CAD e importe esse arquivo</translation>
    </message>
    <message>
        <source>不是 DXF 图纸</source>
        <translation>Não é um desenho DXF</translation>
    </message>
    <message>
        <source>无法打开图纸文件</source>
        <translation>Não é possível abrir o arquivo do desenho</translation>
    </message>
    <message>
        <source>图纸文件大于 %1 字节</source>
        <translation>O arquivo do desenho é maior que %1 bytes</translation>
    </message>
    <message>
        <source>图纸文件为空</source>
        <translation>O arquivo do desenho está vazio</translation>
    </message>
    <message>
        <source>图纸中没有图形</source>
        <translation>O desenho não contém elementos</translation>
    </message>
</context>
</TS>
