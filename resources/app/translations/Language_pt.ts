<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="zh_CN">
<context>
    <name>AdvParamFile</name>
    <message>
        <source>喷码速度(mm/s)</source>
        <translation>Velocidade de marcação (mm/s)</translation>
    </message>
    <message>
        <source>跳转速度(mm/s)</source>
        <translation>Velocidade de salto (mm/s)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potência (%)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequência (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Largura de pulso (ns)</translation>
    </message>
    <message>
        <source>跳转延时(μs)</source>
        <translation>Atraso de salto (μs)</translation>
    </message>
    <message>
        <source>打点延时(μs)</source>
        <translation>Atraso de ponto (μs)</translation>
    </message>
    <message>
        <source>喷码延时(μs)</source>
        <translation>Atraso de marcação (μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>Atraso de canto (μs)</translation>
    </message>
    <message>
        <source>开光延时(μs)</source>
        <translation>Atraso de ligamento (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Atraso de desligamento (μs)</translation>
    </message>
    <message>
        <source>当前笔号</source>
        <translation>Caneta atual</translation>
    </message>
    <message>
        <source>没有保存的默认值：%1</source>
        <translation>Nenhum valor padrão salvo: %1</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>修改默认标刻参数</source>
        <translation>Alterar parâmetros de marcação padrão</translation>
    </message>
    <message>
        <source>创建配置目录失败：</source>
        <translation>Não é possível criar a pasta de configurações: </translation>
    </message>
    <message>
        <source>已创建配置目录：</source>
        <translation>Pasta de configurações criada: </translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Falha ao salvar</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingWidget</name>
    <message>
        <source>图层</source>
        <translation>Camada</translation>
    </message>
    <message>
        <source>恢复默认值</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>修改默认值</source>
        <translation>Alterar padrões</translation>
    </message>
    <message>
        <source>当前笔号</source>
        <translation>Caneta atual</translation>
    </message>
    <message>
        <source>高级参数</source>
        <translation>Parâmetros avançados</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>高级参数设置</source>
        <translation>Parâmetros avançados</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>默认值未恢复：</source>
        <translation>Valores padrão não restaurados:</translation>
    </message>
</context>
<context>
    <name>AgedMachineWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>老化时间：</source>
        <translation>Tempo de burn-in:</translation>
    </message>
    <message>
        <source>剩余时间：</source>
        <translation>Tempo restante:</translation>
    </message>
    <message>
        <source>打标次数：</source>
        <translation>Nº de marcações:</translation>
    </message>
</context>
<context>
    <name>AiConversion</name>
    <message>
        <source>转换超时或启动失败</source>
        <translation>A conversão excedeu o tempo limite ou não iniciou</translation>
    </message>
    <message>
        <source>输入文件不存在: %1</source>
        <translation>Arquivo de entrada não encontrado: %1</translation>
    </message>
    <message>
        <source>找不到 Ghostscript: %1</source>
        <translation>Ghostscript não encontrado: %1</translation>
    </message>
    <message>
        <source>找不到 pdf2svg: %1</source>
        <translation>pdf2svg não encontrado: %1</translation>
    </message>
    <message>
        <source>无法创建临时 PDF 文件</source>
        <translation>Não é possível criar o arquivo PDF temporário</translation>
    </message>
    <message>
        <source>无法创建临时 SVG 文件</source>
        <translation>Não é possível criar o arquivo SVG temporário</translation>
    </message>
    <message>
        <source>无法打开源文件: %1 (错误: %2)</source>
        <translation>Não é possível abrir o arquivo de origem: %1 (erro: %2)</translation>
    </message>
    <message>
        <source>无法创建目标文件: %1 (错误: %2)</source>
        <translation>Não é possível criar o arquivo de destino: %1 (erro: %2)</translation>
    </message>
    <message>
        <source>Ghostscript 转换失败: %1</source>
        <translation>Falha na conversão do Ghostscript: %1</translation>
    </message>
    <message>
        <source>pdf2svg 转换失败: %1</source>
        <translation>Falha na conversão do pdf2svg: %1</translation>
    </message>
    <message>
        <source>生成的 SVG 文件无效或为空</source>
        <translation>O arquivo SVG gerado é inválido ou está vazio</translation>
    </message>
    <message>
        <source>无法打开 SVG 文件: %1</source>
        <translation>Não é possível abrir o arquivo SVG: %1</translation>
    </message>
    <message>
        <source>SVG 中没有找到路径数据</source>
        <translation>O SVG não contém dados de caminho</translation>
    </message>
</context>
<context>
    <name>AmplifyWidget</name>
    <message>
        <source>扩幅</source>
        <translation>Extensão do campo</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Sentido de movimento</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Reverter</translation>
    </message>
    <message>
        <source>导程校正计算</source>
        <translation>Correção do passo</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>视觉批量打标，每次识别定位打标完成后,传输带要移动的距离</source>
        <translation>Marcação em lote com visão: distância que a esteira avança após marcar cada peça reconhecida</translation>
    </message>
    <message>
        <source>步进距离(mm)</source>
        <translation>Distância do passo (mm)</translation>
    </message>
    <message>
        <source>传输带当前向右走</source>
        <translation>Esteira anda para a direita</translation>
    </message>
    <message>
        <source>传输带当前向左走</source>
        <translation>Esteira anda para a esquerda</translation>
    </message>
    <message>
        <source>1、该参数作用于传输带批量打标防重码功能,不用于改变传输带实际运行方向
2、需判断传输带当前运动走向，设置好导程参数并选择与传输带当前运动方向一致的选项</source>
        <translation>1. Este parâmetro serve à proteção contra códigos duplicados na marcação em lote na esteira; não altera o sentido em que a esteira anda
2. Verifique o sentido em que a esteira anda, defina o passo e escolha a opção que corresponde a esse sentido</translation>
    </message>
    <message>
        <source>防重码</source>
        <translation>Proteção contra código duplicado</translation>
    </message>
    <message>
        <source>电机摆向</source>
        <translation>Sentido do motor</translation>
    </message>
    <message>
        <source>不旋转</source>
        <translation>Sem rotação</translation>
    </message>
    <message>
        <source>旋转90°</source>
        <translation>Girar 90°</translation>
    </message>
</context>
<context>
    <name>AreaMirrorCorrect</name>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>O laser não está conectado; verifique e tente novamente!</translation>
    </message>
    <message>
        <source>区域矫正</source>
        <translation>Correção de área</translation>
    </message>
    <message>
        <source>平面场镜</source>
        <translation>Lente de campo plana</translation>
    </message>
    <message>
        <source>内雕场镜</source>
        <translation>Lente de gravação subsuperficial</translation>
    </message>
    <message>
        <source> 区域</source>
        <translation> Área</translation>
    </message>
    <message>
        <source> 测试</source>
        <translation> Teste</translation>
    </message>
    <message>
        <source>场镜1</source>
        <translation>Lente de campo 1</translation>
    </message>
    <message>
        <source>场镜2</source>
        <translation>Lente de campo 2</translation>
    </message>
    <message>
        <source>使用校正文件</source>
        <translation>Usar arquivo de correção</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>视觉矫正</source>
        <translation>Correção por visão</translation>
    </message>
    <message>
        <source>未使能</source>
        <translation>Desativado</translation>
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
        <source>工作范围</source>
        <translation>Área de trabalho</translation>
    </message>
    <message>
        <source>枕型</source>
        <translation>Almofada</translation>
    </message>
    <message>
        <source>梯形</source>
        <translation>Trapézio</translation>
    </message>
    <message>
        <source>错切</source>
        <translation>Cisalhar</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Fibra</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Luz azul</translation>
    </message>
    <message>
        <source>指引光</source>
        <translation>Luz guia</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>振镜工作焦距</source>
        <translation>Distância de trabalho do galvo</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Largura de pulso</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Potência</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>出光时间</source>
        <translation>Tempo de emissão</translation>
    </message>
    <message>
        <source>光点</source>
        <translation>Ponto</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>连续打圆</source>
        <translation>Círculos contínuos</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>振镜矫正</source>
        <translation>Correção do galvo</translation>
    </message>
    <message>
        <source>相机</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>相机矫正</source>
        <translation>Calibração da câmera</translation>
    </message>
    <message>
        <source>导出相机数据</source>
        <translation>Exportar dados da câmera</translation>
    </message>
    <message>
        <source>导入相机数据</source>
        <translation>Importar dados da câmera</translation>
    </message>
    <message>
        <source>全局参数</source>
        <translation>Parâmetros globais</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>场镜切换</source>
        <translation>Trocar lente de campo</translation>
    </message>
    <message>
        <source>确定要切换到 %1 吗？</source>
        <translation>Mudar para %1?</translation>
    </message>
    <message>
        <source>设置成功，切换到场镜1参数</source>
        <translation>Pronto: parâmetros da lente de campo 1 em uso</translation>
    </message>
    <message>
        <source>设置成功，切换到场镜2参数</source>
        <translation>Pronto: parâmetros da lente de campo 2 em uso</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>设备连接已断开，矫正参数保存失败，确认设备已连接再进行矫正!</source>
        <translation>O dispositivo foi desconectado e a correção não foi salva; conecte o dispositivo antes de corrigir!</translation>
    </message>
    <message>
        <source>红光横向方向校正比例</source>
        <translation>Escala horizontal da luz vermelha</translation>
    </message>
    <message>
        <source>红光纵向方向校正比例</source>
        <translation>Escala vertical da luz vermelha</translation>
    </message>
    <message>
        <source>蓝光横向方向校正比例</source>
        <translation>Escala horizontal da luz azul</translation>
    </message>
    <message>
        <source>蓝光纵向方向校正比例</source>
        <translation>Escala vertical da luz azul</translation>
    </message>
    <message>
        <source>指引光横向方向校正比例</source>
        <translation>Escala horizontal da luz guia</translation>
    </message>
    <message>
        <source>指引光纵向方向校正比例</source>
        <translation>Escala vertical da luz guia</translation>
    </message>
    <message>
        <source>红光横向校正比例</source>
        <translation>Escala horizontal da luz vermelha</translation>
    </message>
    <message>
        <source>红光纵向校正比例</source>
        <translation>Escala vertical da luz vermelha</translation>
    </message>
    <message>
        <source>蓝光横向校正比例</source>
        <translation>Escala horizontal da luz azul</translation>
    </message>
    <message>
        <source>蓝光纵向校正比例</source>
        <translation>Escala vertical da luz azul</translation>
    </message>
    <message>
        <source>指引光光横向校正比例</source>
        <translation>Escala horizontal da luz guia</translation>
    </message>
    <message>
        <source>无法打开场镜文件进行读取!</source>
        <translation>Não é possível abrir o arquivo da lente de campo para leitura!</translation>
    </message>
    <message>
        <source>导入设置</source>
        <translation>Importar configurações</translation>
    </message>
    <message>
        <source>配置文件 (*.ini)</source>
        <translation>Arquivos de configuração (*.ini)</translation>
    </message>
    <message>
        <source>场镜矫正参数设置导入失败!</source>
        <translation>Não foi possível importar a correção da lente de campo!</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>校正文件已成功导入!</source>
        <translation>Arquivo de correção importado!</translation>
    </message>
    <message>
        <source>导出设置</source>
        <translation>Exportar configurações</translation>
    </message>
    <message>
        <source>校正文件</source>
        <translation>Arquivo de correção</translation>
    </message>
    <message>
        <source>标定文件导出成功</source>
        <translation>Arquivo de calibração exportado</translation>
    </message>
    <message>
        <source>无法打开场镜文件进行写入!</source>
        <translation>Não é possível abrir o arquivo da lente de campo para gravação!</translation>
    </message>
    <message>
        <source>请先连接设备!</source>
        <translation>Conecte primeiro o dispositivo!</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>无法打开文件进行写入!</source>
        <translation>Não é possível abrir o arquivo para gravação!</translation>
    </message>
    <message>
        <source>配置文件 (*.cfg)</source>
        <translation>Arquivos de configuração (*.cfg)</translation>
    </message>
    <message>
        <source>配置文件有错误!</source>
        <translation>O arquivo de configuração contém erros!</translation>
    </message>
    <message>
        <source>光源类型未设置</source>
        <translation>Tipo de fonte não definido</translation>
    </message>
    <message>
        <source>“%1”中有控制器不接受的值，文件未导入：</source>
        <translation>“%1” contém valores que o controlador não aceita; o ficheiro não foi importado:</translation>
    </message>
    <message>
        <source>还没有视觉校正参数文件</source>
        <translation>ainda não existe arquivo de correção de visão</translation>
    </message>
    <message>
        <source>像素比例无效</source>
        <translation>a escala de pixels não é válida</translation>
    </message>
    <message>
        <source>透视矩阵无效</source>
        <translation>a matriz de perspectiva não é válida</translation>
    </message>
    <message>
        <source>工作区域无效</source>
        <translation>a área de trabalho não é válida</translation>
    </message>
    <message>
        <source>幅面比例无效</source>
        <translation>as escalas do campo não são válidas</translation>
    </message>
    <message>
        <source>没有可用的相机校正：%1。
请先完成相机矫正，未向设备发送任何参数。</source>
        <translation>Nenhuma correção de câmera utilizável: %1.
Conclua primeiro a correção da câmera; nenhum parâmetro foi enviado ao dispositivo.</translation>
    </message>
    <message>
        <source>文件：%1</source>
        <translation>Arquivo: %1</translation>
    </message>
    <message>
        <source>文件中没有可导入的场镜参数，不是校正文件。</source>
        <translation>O arquivo não contém valores da lente de campo para importar e não é um arquivo de correção.</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>Não é possível ler o arquivo: %1</translation>
    </message>
    <message>
        <source>文件过大，不是参数文件。</source>
        <translation>O arquivo é demasiado grande para ser um arquivo de parâmetros.</translation>
    </message>
    <message>
        <source>文件不是参数文件（应为一个 JSON 对象）。</source>
        <translation>O arquivo não é um arquivo de parâmetros (deve ser um objeto JSON).</translation>
    </message>
    <message>
        <source>文件只有 %1 个参数，至少应有 %2 个。</source>
        <translation>O arquivo tem apenas %1 parâmetros; são necessários pelo menos %2.</translation>
    </message>
</context>
<context>
    <name>AxisPage</name>
    <message>
        <source>每转脉冲数</source>
        <translation>Pulsos por volta</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Relação de redução</translation>
    </message>
    <message>
        <source>电机启动速度</source>
        <translation>Velocidade inicial do motor</translation>
    </message>
    <message>
        <source>振镜加速度</source>
        <translation>Aceleração do galvo</translation>
    </message>
    <message>
        <source>电机默认速度</source>
        <translation>Velocidade padrão do motor</translation>
    </message>
    <message>
        <source>电机最大速度</source>
        <translation>Velocidade máxima do motor</translation>
    </message>
    <message>
        <source>电机加速度</source>
        <translation>Aceleração do motor</translation>
    </message>
    <message>
        <source>振镜默认速度</source>
        <translation>Velocidade padrão do galvo</translation>
    </message>
    <message>
        <source>振镜最大速度</source>
        <translation>Velocidade máxima do galvo</translation>
    </message>
    <message>
        <source>最小坐标</source>
        <translation>Posição mínima</translation>
    </message>
    <message>
        <source>最大坐标</source>
        <translation>Posição máxima</translation>
    </message>
    <message>
        <source>闲置电流</source>
        <translation>Corrente em repouso</translation>
    </message>
    <message>
        <source>运行电流</source>
        <translation>Corrente de operação</translation>
    </message>
    <message>
        <source>电机运行延时</source>
        <translation>Atraso de partida do motor</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Teste</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>启动速度</source>
        <translation>Velocidade inicial</translation>
    </message>
    <message>
        <source>加速度</source>
        <translation>Aceleração</translation>
    </message>
    <message>
        <source>自动调节位置速度</source>
        <translation>Velocidade de posicionamento automático</translation>
    </message>
    <message>
        <source>手动调节位置速度</source>
        <translation>Velocidade de posicionamento manual</translation>
    </message>
    <message>
        <source>位置偏移</source>
        <translation>Deslocamento de posição</translation>
    </message>
    <message>
        <source>回零速度</source>
        <translation>Velocidade de retorno</translation>
    </message>
    <message>
        <source>回零启动速度</source>
        <translation>Velocidade inicial de retorno</translation>
    </message>
    <message>
        <source>回零加速度</source>
        <translation>Aceleração de retorno à origem</translation>
    </message>
    <message>
        <source>回零超时</source>
        <translation>Tempo limite de retorno</translation>
    </message>
    <message>
        <source>次原点（零点偏移）</source>
        <translation>Origem secundária (deslocamento do zero)</translation>
    </message>
    <message>
        <source>移动距离</source>
        <translation>Distância de movimento</translation>
    </message>
</context>
<context>
    <name>CalMirrorRotia</name>
    <message>
        <source>理论值</source>
        <translation>Valor nominal</translation>
    </message>
    <message>
        <source>实际值</source>
        <translation>Valor medido</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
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
        <translation>Espaçamento do preenchimento</translation>
    </message>
    <message>
        <source>填充角度</source>
        <translation>Ângulo do preenchimento</translation>
    </message>
    <message>
        <source>填充缩进</source>
        <translation>Recuo do preenchimento</translation>
    </message>
    <message>
        <source>最大功率%</source>
        <translation>Potência máxima %</translation>
    </message>
</context>
<context>
    <name>ColourParamList</name>
    <message>
        <source>色号组 %1 的编号无效</source>
        <translation>o grupo de cor %1 não tem um número válido</translation>
    </message>
    <message>
        <source>色号 %1 的参数 %2 不是数字</source>
        <translation>o parâmetro %2 da cor %1 não é um número</translation>
    </message>
    <message>
        <source>色号 %1 的颜色值无效</source>
        <translation>o valor de cor da cor %1 não é válido</translation>
    </message>
    <message>
        <source>文件中没有色号</source>
        <translation>o arquivo não contém nenhuma cor</translation>
    </message>
    <message>
        <source>色号 %1</source>
        <translation>Cor %1</translation>
    </message>
    <message>
        <source>色号 %1“%2”</source>
        <translation>Cor %1 “%2”</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>……共%1个超出范围的值</source>
        <translation>… %1 valores fora do intervalo no total</translation>
    </message>
    <message>
        <source>以下色号的参数超出允许范围：</source>
        <translation>Estas cores têm parâmetros fora do intervalo permitido:</translation>
    </message>
</context>
<context>
    <name>CommandGate</name>
    <message>
        <source>“%1”不是控制器的命令，未发送</source>
        <translation>“%1” não é um comando do controlador; nada foi enviado</translation>
    </message>
    <message>
        <source>%1（%2）：没有数值，未发送</source>
        <translation>%1 (%2): sem valor; nada foi enviado</translation>
    </message>
    <message>
        <source>%1（%2）：“%3”不是控制器能读的十进制数（不能有指数、十六进制、多余的前导 0 或逗号），未发送</source>
        <translation>%1 (%2): “%3” não é um número decimal que o controlador consiga ler (sem expoente, hexadecimal, 0 à esquerda a mais ou vírgula); nada foi enviado</translation>
    </message>
    <message>
        <source>%1（%2）：“%3”必须是整数，未发送</source>
        <translation>%1 (%2): “%3” deve ser um número inteiro; nada foi enviado</translation>
    </message>
    <message>
        <source>%1（%2）：“%3”最多只能有 %4 位小数，未发送</source>
        <translation>%1 (%2): “%3” pode ter no máximo %4 casas decimais; nada foi enviado</translation>
    </message>
    <message>
        <source>%1（%2）：“%3”不在允许范围 %4 内，未发送</source>
        <translation>%1 (%2): “%3” está fora do intervalo permitido %4; nada foi enviado</translation>
    </message>
    <message>
        <source>测试图形的 G 代码中有未知的字“%1”，未发送</source>
        <translation>O código G do padrão de teste contém uma palavra desconhecida “%1”; nada foi enviado</translation>
    </message>
    <message>
        <source>%1（%2）：“%3”应为 %4 个用逗号分隔的数值，未发送</source>
        <translation>%1 (%2): “%3” deveria ser %4 valores separados por vírgulas; nada foi enviado</translation>
    </message>
    <message>
        <source>%1（%2）：登录数据不是有效的 Base64 文本，未发送</source>
        <translation>%1 (%2): os dados de login não são um texto Base64 válido; nada foi enviado</translation>
    </message>
    <message>
        <source>%1（%2）：名称或密码为空、含有控制字符或多于一个“:”，未发送</source>
        <translation>%1 (%2): o nome ou a senha está vazio ou contém um caractere de controle ou mais de um “:”; nada foi enviado</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>滚轴</source>
        <translation>Rolo</translation>
    </message>
    <message>
        <source>夹爪</source>
        <translation>Garra</translation>
    </message>
    <message>
        <source>扩展轴</source>
        <translation>Eixo de extensão</translation>
    </message>
    <message>
        <source>Z轴厚度</source>
        <translation>Eixo Z: espessura</translation>
    </message>
    <message>
        <source>Z轴移动距离</source>
        <translation>Eixo Z: distância de movimento</translation>
    </message>
    <message>
        <source>开始标刻命令</source>
        <translation>Comando de iniciar marcação</translation>
    </message>
    <message>
        <source>开始预览命令</source>
        <translation>Comando de iniciar pré-visualização</translation>
    </message>
    <message>
        <source>标刻模式</source>
        <translation>Modo de marcação</translation>
    </message>
    <message>
        <source>旋转轴直径</source>
        <translation>Diâmetro do eixo rotativo</translation>
    </message>
    <message>
        <source>电机运行命令</source>
        <translation>Comando de movimento do motor</translation>
    </message>
    <message>
        <source>电机轴号</source>
        <translation>Número do eixo do motor</translation>
    </message>
    <message>
        <source>电机运行参数</source>
        <translation>Parâmetro de movimento do motor</translation>
    </message>
    <message>
        <source>电机运行距离</source>
        <translation>Distância de movimento do motor</translation>
    </message>
    <message>
        <source>设备登录</source>
        <translation>Login no dispositivo</translation>
    </message>
    <message>
        <source>Wi-Fi 设置</source>
        <translation>Configuração de Wi-Fi</translation>
    </message>
    <message>
        <source>控制器参数 $%1</source>
        <translation>Parâmetro do controlador $%1</translation>
    </message>
    <message>
        <source>测试图形的 G 指令</source>
        <translation>Comando G do padrão de teste</translation>
    </message>
    <message>
        <source>测试图形的 M 指令</source>
        <translation>Comando M do padrão de teste</translation>
    </message>
    <message>
        <source>测试图形的光源（L）</source>
        <translation>Fonte de luz do padrão de teste (L)</translation>
    </message>
    <message>
        <source>测试图形的 X 坐标</source>
        <translation>Coordenada X do padrão de teste</translation>
    </message>
    <message>
        <source>测试图形的 Y 坐标</source>
        <translation>Coordenada Y do padrão de teste</translation>
    </message>
    <message>
        <source>测试图形的功率（S，0.1%）</source>
        <translation>Potência do padrão de teste (S, 0,1%)</translation>
    </message>
    <message>
        <source>测试图形的速度（F）</source>
        <translation>Velocidade do padrão de teste (F)</translation>
    </message>
    <message>
        <source>测试图形的频率（Q）</source>
        <translation>Frequência do padrão de teste (Q)</translation>
    </message>
    <message>
        <source>测试图形的出光时间（P）</source>
        <translation>Tempo de emissão do padrão de teste (P)</translation>
    </message>
    <message>
        <source>测试图形的脉宽（P）</source>
        <translation>Largura de pulso do padrão de teste (P)</translation>
    </message>
    <message>
        <source>Z轴次原点</source>
        <translation>Eixo Z: origem secundária</translation>
    </message>
    <message>
        <source>Z轴位置</source>
        <translation>Eixo Z: posição</translation>
    </message>
    <message>
        <source>Z轴位置偏移</source>
        <translation>Eixo Z: deslocamento de posição</translation>
    </message>
    <message>
        <source>激光器%1 标刻速度</source>
        <translation>Velocidade de marcação do laser %1</translation>
    </message>
    <message>
        <source>激光器%1 跳转速度</source>
        <translation>Velocidade de salto do laser %1</translation>
    </message>
    <message>
        <source>激光器%1 功率</source>
        <translation>Potência do laser %1</translation>
    </message>
    <message>
        <source>激光器%1 频率</source>
        <translation>Frequência do laser %1</translation>
    </message>
    <message>
        <source>激光器%1 脉宽</source>
        <translation>Largura de pulso do laser %1</translation>
    </message>
    <message>
        <source>激光器%1 跳转延时</source>
        <translation>Atraso de salto do laser %1</translation>
    </message>
    <message>
        <source>激光器%1 打点延时</source>
        <translation>Atraso de ponto do laser %1</translation>
    </message>
    <message>
        <source>激光器%1 拐点延时</source>
        <translation>Atraso de canto do laser %1</translation>
    </message>
    <message>
        <source>激光器%1 开光延时</source>
        <translation>Atraso de ligamento do laser %1</translation>
    </message>
    <message>
        <source>激光器%1 关光延时</source>
        <translation>Atraso de desligamento do laser %1</translation>
    </message>
    <message>
        <source>Z轴导程</source>
        <translation>Passo do eixo Z</translation>
    </message>
    <message>
        <source>Z轴回零速度</source>
        <translation>Velocidade de retorno do eixo Z</translation>
    </message>
    <message>
        <source>Z轴自动速度</source>
        <translation>Velocidade automática do eixo Z</translation>
    </message>
    <message>
        <source>Z轴手动速度</source>
        <translation>Velocidade manual do eixo Z</translation>
    </message>
    <message>
        <source>Z轴每转脉冲数</source>
        <translation>Pulsos por volta do eixo Z</translation>
    </message>
    <message>
        <source>Z轴减速比</source>
        <translation>Relação de redução do eixo Z</translation>
    </message>
    <message>
        <source>Z轴启动速度</source>
        <translation>Velocidade inicial do eixo Z</translation>
    </message>
    <message>
        <source>Z轴加速度</source>
        <translation>Aceleração do eixo Z</translation>
    </message>
    <message>
        <source>Z轴启动速度（回零）</source>
        <translation>Velocidade inicial do eixo Z (retorno)</translation>
    </message>
    <message>
        <source>Z轴加速度（回零）</source>
        <translation>Aceleração do eixo Z (retorno)</translation>
    </message>
    <message>
        <source>Z轴回零超时</source>
        <translation>Tempo limite de retorno do eixo Z</translation>
    </message>
    <message>
        <source>Z轴运行电流</source>
        <translation>Corrente de operação do eixo Z</translation>
    </message>
    <message>
        <source>%1 每转脉冲数</source>
        <translation>%1: pulsos por volta</translation>
    </message>
    <message>
        <source>%1 导程</source>
        <translation>%1: passo</translation>
    </message>
    <message>
        <source>%1 减速比</source>
        <translation>%1: relação de redução</translation>
    </message>
    <message>
        <source>%1 启动速度</source>
        <translation>%1: velocidade inicial</translation>
    </message>
    <message>
        <source>%1 默认速度</source>
        <translation>%1: velocidade padrão</translation>
    </message>
    <message>
        <source>%1 最大速度</source>
        <translation>%1: velocidade máxima</translation>
    </message>
    <message>
        <source>%1 加速度</source>
        <translation>%1: aceleração</translation>
    </message>
    <message>
        <source>%1 振镜默认速度</source>
        <translation>%1: velocidade padrão do galvo</translation>
    </message>
    <message>
        <source>%1 振镜最大速度</source>
        <translation>%1: velocidade máxima do galvo</translation>
    </message>
    <message>
        <source>%1 振镜加速度</source>
        <translation>%1: aceleração do galvo</translation>
    </message>
    <message>
        <source>%1 运行电流</source>
        <translation>%1: corrente de operação</translation>
    </message>
    <message>
        <source>%1 待机电流</source>
        <translation>%1: corrente em espera</translation>
    </message>
    <message>
        <source>%1 运行延时</source>
        <translation>%1: atraso de partida</translation>
    </message>
    <message>
        <source>场镜1 尺寸</source>
        <translation>Tamanho da lente 1</translation>
    </message>
    <message>
        <source>场镜2 尺寸</source>
        <translation>Tamanho da lente 2</translation>
    </message>
    <message>
        <source>场镜1 畸变校正 CF%1</source>
        <translation>Correção de distorção da lente 1 CF%1</translation>
    </message>
    <message>
        <source>场镜2 畸变校正 CF%1</source>
        <translation>Correção de distorção da lente 2 CF%1</translation>
    </message>
    <message>
        <source>场镜1 振镜比例 CF%1</source>
        <translation>Escala do galvo da lente 1 CF%1</translation>
    </message>
    <message>
        <source>场镜2 振镜比例 CF%1</source>
        <translation>Escala do galvo da lente 2 CF%1</translation>
    </message>
    <message>
        <source>场镜1 偏移 OF%1</source>
        <translation>Deslocamento da lente 1 OF%1</translation>
    </message>
    <message>
        <source>场镜2 偏移 OF%1</source>
        <translation>Deslocamento da lente 2 OF%1</translation>
    </message>
    <message>
        <source>场镜1 工作距离</source>
        <translation>Distância de trabalho da lente 1</translation>
    </message>
    <message>
        <source>场镜2 工作距离</source>
        <translation>Distância de trabalho da lente 2</translation>
    </message>
    <message>
        <source>功率锁存延时时间</source>
        <translation>Atraso de retenção da potência</translation>
    </message>
    <message>
        <source>Mo延时时间</source>
        <translation>Atraso MO</translation>
    </message>
    <message>
        <source>屏幕上的光源显示</source>
        <translation>Fonte de luz exibida na tela</translation>
    </message>
    <message>
        <source>指示光位置</source>
        <translation>Posição do ponteiro</translation>
    </message>
    <message>
        <source>补光灯开关</source>
        <translation>Interruptor da luz auxiliar</translation>
    </message>
    <message>
        <source>当前场镜</source>
        <translation>Lente em uso</translation>
    </message>
    <message>
        <source>脉宽频率表的行数</source>
        <translation>Linhas da tabela de largura de pulso e frequência</translation>
    </message>
    <message>
        <source>脉宽频率表第 %1 行</source>
        <translation>Tabela de largura de pulso e frequência, linha %1</translation>
    </message>
    <message>
        <source>激光器1 功率映射 PM%1</source>
        <translation>Mapa de potência do laser 1 PM%1</translation>
    </message>
    <message>
        <source>激光器2 功率映射 PM%1</source>
        <translation>Mapa de potência do laser 2 PM%1</translation>
    </message>
    <message>
        <source>信号灯 SIL%1</source>
        <translation>Luz de sinalização SIL%1</translation>
    </message>
</context>
<context>
    <name>ConnectDevicesWidget</name>
    <message>
        <source>未连接设备</source>
        <translation>Nenhum dispositivo conectado</translation>
    </message>
    <message>
        <source>设备连接方式：</source>
        <translation>Conexão:</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>设备号：</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>连接设备</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>正在连接网络，请稍等...</source>
        <translation>Conectando à rede, aguarde...</translation>
    </message>
    <message>
        <source>设备已连接</source>
        <translation>Dispositivo conectado</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>设备连接已断开，如需停止加工请按急停键</source>
        <translation>O dispositivo foi desconectado; pressione a parada de emergência para parar a marcação</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>升级固件</source>
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Conectando à rede, aguarde...</translation>
    </message>
    <message>
        <source>确认将固件发送到设备？
文件：%1
大小：%2 字节
型号：%3</source>
        <translation>Enviar este firmware ao dispositivo?
Arquivo: %1
Tamanho: %2 bytes
Modelo: %3</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Rede reconectada; tente novamente</translation>
    </message>
    <message>
        <source>状态：就绪</source>
        <translation>Estado: pronto</translation>
    </message>
    <message>
        <source>状态：空闲</source>
        <translation>Estado: ocioso</translation>
    </message>
    <message>
        <source>状态：走边框</source>
        <translation>Estado: traçando moldura</translation>
    </message>
    <message>
        <source>状态：加工中</source>
        <translation>Estado: marcando</translation>
    </message>
    <message>
        <source>状态：暂停</source>
        <translation>Estado: pausado</translation>
    </message>
    <message>
        <source>状态：报警</source>
        <translation>Estado: alarme</translation>
    </message>
    <message>
        <source>状态：报警（E%1）</source>
        <translation>Estado: alarme (E%1)</translation>
    </message>
    <message>
        <source>状态：加工完成</source>
        <translation>Estado: marcação concluída</translation>
    </message>
    <message>
        <source>固件文件为空</source>
        <translation>O arquivo de firmware está vazio</translation>
    </message>
    <message>
        <source>未连接设备或设备型号未知，无法确认固件型号</source>
        <translation>Nenhum dispositivo conectado ou modelo desconhecido; não é possível verificar o firmware</translation>
    </message>
    <message>
        <source>固件文件名与设备型号（%1）不符</source>
        <translation>O nome do arquivo de firmware não corresponde ao modelo do dispositivo (%1)</translation>
    </message>
    <message>
        <source>USB连接成功</source>
        <translation>USB conectado</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Enviando dados do laser</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Falha ao enviar os dados</translation>
    </message>
    <message>
        <source>打标数据生成失败：%1</source>
        <translation>Não foi possível criar os dados de marcação: %1</translation>
    </message>
    <message>
        <source>预览数据生成失败：%1</source>
        <translation>Não foi possível criar os dados de pré-visualização: %1</translation>
    </message>
    <message>
        <source>USB连接失败</source>
        <translation>Falha na conexão USB</translation>
    </message>
    <message>
        <source>已连接，但未设置本站的登录密钥（LoginKey），未向控制器登录</source>
        <translation>Conectado, mas a chave de login do local (LoginKey) não está definida: sem login no controlador</translation>
    </message>
    <message>
        <source>固件已发送，设备正在升级，请勿断电</source>
        <translation>Firmware enviado. O dispositivo está a atualizar; não o desligue.</translation>
    </message>
    <message>
        <source>固件发送失败，请检查连接后重试</source>
        <translation>Falha ao enviar o firmware. Verifique a ligação e tente novamente.</translation>
    </message>
    <message>
        <source>所选文件是文本文件，不是固件映像</source>
        <translation>O ficheiro selecionado é um ficheiro de texto, não uma imagem de firmware.</translation>
    </message>
    <message>
        <source>打标数据生成已取消</source>
        <translation>A criação dos dados de marcação foi cancelada</translation>
    </message>
    <message>
        <source>预览数据生成已取消</source>
        <translation>A criação dos dados de pré-visualização foi cancelada</translation>
    </message>
    <message>
        <source>设备已重新连接，固件未发送，请重新升级固件</source>
        <translation>O dispositivo foi reconectado; o firmware não foi enviado. Inicie novamente a atualização do firmware</translation>
    </message>
    <message>
        <source>无法重新连接设备，固件未发送</source>
        <translation>Não foi possível reconectar o dispositivo; o firmware não foi enviado</translation>
    </message>
    <message>
        <source>未连接控制器，固件未发送，请先连接设备</source>
        <translation>Nenhum controlador conectado; o firmware não foi enviado. Conecte primeiro um dispositivo</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>没有控制器应答</source>
        <translation>nenhum controlador respondeu</translation>
    </message>
    <message>
        <source>未找到控制器的USB串口</source>
        <translation>as portas USB do controlador não foram encontradas</translation>
    </message>
    <message>
        <source>无法打开（%1）</source>
        <translation>não pode ser aberta (%1)</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>conexão encerrada</translation>
    </message>
    <message>
        <source>USB线已拔出或控制器已断电</source>
        <translation>cabo USB desconectado ou controlador desligado</translation>
    </message>
    <message>
        <source>当前任务可能未完成，请检查工件。</source>
        <translation>O trabalho atual pode não ter sido concluído; verifique a peça.</translation>
    </message>
    <message>
        <source>只收到%1项参数</source>
        <translation>apenas %1 parâmetros recebidos</translation>
    </message>
    <message>
        <source>控制器答复“%1”</source>
        <translation>o controlador respondeu “%1”</translation>
    </message>
    <message>
        <source>控制器型号“%1”未知，不知道该用哪种数据格式</source>
        <translation>o modelo de controlador “%1” é desconhecido; não se sabe qual formato de dados usar</translation>
    </message>
    <message>
        <source>%1未打开</source>
        <translation>%1 não está aberta</translation>
    </message>
    <message>
        <source>上一份数据仍在发送</source>
        <translation>os dados anteriores ainda estão sendo enviados</translation>
    </message>
    <message>
        <source>数据为空</source>
        <translation>os dados estão vazios</translation>
    </message>
    <message>
        <source>打标数据</source>
        <translation>Dados de marcação</translation>
    </message>
    <message>
        <source>预览数据</source>
        <translation>Dados de visualização</translation>
    </message>
    <message>
        <source>%1未发送：%2</source>
        <translation>%1 não enviados: %2</translation>
    </message>
    <message>
        <source>%1未发送：%2。
控制器没有收到这份数据，请检查后重新开始。</source>
        <translation>%1 não enviados: %2.
O controlador não recebeu estes dados; verifique e inicie novamente.</translation>
    </message>
    <message>
        <source>重连4次均未成功</source>
        <translation>quatro tentativas de reconexão falharam</translation>
    </message>
    <message>
        <source>%1无法重新连接（%2）</source>
        <translation>não foi possível reconectar a %1 (%2)</translation>
    </message>
    <message>
        <source>状态：未知（未连接）</source>
        <translation>Estado: desconhecido (não conectado)</translation>
    </message>
    <message>
        <source>%1秒内未收完（已收到%2项）</source>
        <translation>não concluídos em %1 s (%2 recebidos)</translation>
    </message>
    <message>
        <source>控制器%1秒内未应答</source>
        <translation>o controlador não respondeu em %1 s</translation>
    </message>
    <message>
        <source>控制器%1秒内未确认数据（已重发3次）</source>
        <translation>o controlador não confirmou os dados em %1 s (reenviados 3 vezes)</translation>
    </message>
    <message>
        <source>控制器长时间无应答</source>
        <translation>o controlador não responde há muito tempo</translation>
    </message>
    <message>
        <source>数据连接在发送中断开</source>
        <translation>a conexão de dados caiu durante o envio</translation>
    </message>
    <message>
        <source>控制器拒绝了数据（%1）</source>
        <translation>o controlador recusou os dados (%1)</translation>
    </message>
    <message>
        <source>%1发送失败：%2</source>
        <translation>%1 não puderam ser enviados: %2</translation>
    </message>
    <message>
        <source>%1发送失败：%2。
数据未完整送达控制器，任务不会开始。请检查后重新开始，将重新发送完整数据。</source>
        <translation>%1 não puderam ser enviados: %2.
Os dados não chegaram completos ao controlador; o trabalho não será iniciado. Verifique e inicie novamente; os dados completos serão reenviados.</translation>
    </message>
    <message>
        <source>%1已断开（%2）</source>
        <translation>%1 desconectada (%2)</translation>
    </message>
    <message>
        <source>未找到</source>
        <translation>não encontrada</translation>
    </message>
    <message>
        <source>USB指令串口（%1）</source>
        <translation>Porta de comandos USB (%1)</translation>
    </message>
    <message>
        <source>指令端口（TCP %1）</source>
        <translation>Porta de comandos (TCP %1)</translation>
    </message>
    <message>
        <source>USB数据串口（%1）</source>
        <translation>Porta de dados USB (%1)</translation>
    </message>
    <message>
        <source>数据端口（TCP %1）</source>
        <translation>Porta de dados (TCP %1)</translation>
    </message>
    <message>
        <source>局域网查找（UDP %1）</source>
        <translation>Busca na rede local (UDP %1)</translation>
    </message>
    <message>
        <source>控制器参数</source>
        <translation>Parâmetros do controlador</translation>
    </message>
    <message>
        <source>正在连接USB，请稍等...</source>
        <translation>Conectando via USB, aguarde...</translation>
    </message>
    <message>
        <source>正在读取控制器参数，请稍等...</source>
        <translation>Lendo os parâmetros do controlador, aguarde...</translation>
    </message>
    <message>
        <source>%1已断开（%2），下次发送时自动重连</source>
        <translation>%1 desconectada (%2); será reconectada no próximo envio</translation>
    </message>
    <message>
        <source>%1：%2，请检查网络后点击“查找”</source>
        <translation>%1: %2; verifique a rede e clique em “Procurar”</translation>
    </message>
    <message>
        <source>控制器参数未读完整：%1，请重新连接</source>
        <translation>Parâmetros do controlador não lidos por completo: %1; conecte novamente</translation>
    </message>
    <message>
        <source>%1连接失败：%2，请检查后重新连接</source>
        <translation>Falha na conexão da %1: %2; verifique e conecte novamente</translation>
    </message>
    <message>
        <source>%1已断开：%2，请检查后重新连接</source>
        <translation>%1 desconectada: %2; verifique e conecte novamente</translation>
    </message>
    <message>
        <source>请确认控制器已开机并与电脑在同一网络，然后点击“查找”。</source>
        <translation>Verifique se o controlador está ligado e na mesma rede que este computador e clique em “Procurar”.</translation>
    </message>
    <message>
        <source>请检查USB线和控制器电源，然后点击“连接”。</source>
        <translation>Verifique o cabo USB e a alimentação do controlador e clique em “Conectar”.</translation>
    </message>
    <message>
        <source>请确认控制器已开机、网线已接好，然后点击“连接”。</source>
        <translation>Verifique se o controlador está ligado e o cabo de rede conectado e clique em “Conectar”.</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>Conecte o dispositivo primeiro</translation>
    </message>
    <message>
        <source>请等连接完成后再试。</source>
        <translation>Tente novamente quando a conexão estiver concluída.</translation>
    </message>
    <message>
        <source>与控制器的连接已断开，停止指令未能发送。
如需立即停止加工，请按设备上的急停键。</source>
        <translation>A conexão com o controlador foi perdida; o comando de parada não pôde ser enviado.
Para parar a marcação imediatamente, pressione a parada de emergência da máquina.</translation>
    </message>
    <message>
        <source>连接被拒绝</source>
        <translation>conexão recusada</translation>
    </message>
    <message>
        <source>控制器关闭了连接</source>
        <translation>o controlador encerrou a conexão</translation>
    </message>
    <message>
        <source>找不到该地址</source>
        <translation>endereço não encontrado</translation>
    </message>
    <message>
        <source>连接超时</source>
        <translation>tempo de conexão esgotado</translation>
    </message>
    <message>
        <source>网络不通</source>
        <translation>rede inacessível</translation>
    </message>
</context>
<context>
    <name>CustomComboBox</name>
    <message>
        <source>Content</source>
        <translation>Conteúdo</translation>
    </message>
</context>
<context>
    <name>CustomListWidget</name>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>向上移动</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>移动到第一个</source>
        <translation>Mover para o início</translation>
    </message>
    <message>
        <source>向下移动</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>移动到最后一个</source>
        <translation>Mover para o fim</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>设置对象名称</source>
        <translation>Definir nome do objeto</translation>
    </message>
    <message>
        <source>对象名称</source>
        <translation>Nome do objeto</translation>
    </message>
</context>
<context>
    <name>CuttingLayerWidget</name>
    <message>
        <source>填充</source>
        <translation>Preenchimento</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Fonte laser</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Velocidade (mm/s)</translation>
    </message>
    <message>
        <source>通过计数</source>
        <translation>Contagem de passadas</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>Potência máx. (%)</translation>
    </message>
    <message>
        <source>Q脉冲宽度(ns)</source>
        <translation>Largura do pulso Q (ns)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequência (kHz)</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Luz azul</translation>
    </message>
    <message>
        <source>红外调Q</source>
        <translation>IR com Q-switch</translation>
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
        <translation>Fonte externa</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>层</source>
        <translation>Camada</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>速度/功率</source>
        <translation>Velocidade/potência</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Passadas</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Falha ao salvar</translation>
    </message>
</context>
<context>
    <name>CuttingSettingsWidget</name>
    <message>
        <source>切割设置编辑器</source>
        <translation>Editor de configurações de corte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Fonte laser</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequência (kHz)</translation>
    </message>
    <message>
        <source>速度(毫米/秒)</source>
        <translation>Velocidade (mm/s)</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>Potência máx. (%)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Largura de pulso (ns)</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>通过次数</source>
        <translation>Passadas</translation>
    </message>
    <message>
        <source>切口偏移（毫米）</source>
        <translation>Compensação de corte (mm)</translation>
    </message>
    <message>
        <source>（关）</source>
        <translation>(desl.)</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Ativar preenchimento</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Espaçamento</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Recuo</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Tipo de preenchimento</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Preenchimento por linhas</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Preenchimento</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Hachura unidirecional</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Hachura bidirecional</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Hachura em zigue-zague</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Hachura bidirecional otimizada</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Hachura em zigue-zague otimizada</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Luz azul</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Fibra</translation>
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
        <translation>Fonte externa</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>(关)</source>
        <translation>(desl.)</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Para fora</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Para dentro</translation>
    </message>
    <message>
        <source>%1：“%2”不是数值（允许范围 %3）</source>
        <translation>%1: &quot;%2&quot; não é um número (intervalo permitido %3)</translation>
    </message>
    <message>
        <source>%1：功率以 1% 为单位，%2 不是整数（允许范围 %3）</source>
        <translation>%1: a potência é definida em passos de 1%; %2 não é um número inteiro (intervalo permitido %3)</translation>
    </message>
</context>
<context>
    <name>DateMappingTableWidget</name>
    <message>
        <source>周一</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>周二</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>周三</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Sexta-feira</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>周日</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>自定义对应映射表</source>
        <translation>Tabela de mapeamento personalizada</translation>
    </message>
    <message>
        <source>修改对应值</source>
        <translation>Alterar valor mapeado</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>年-自定义</source>
        <translation>Ano - personalizado</translation>
    </message>
    <message>
        <source>月-自定义</source>
        <translation>Mês - personalizado</translation>
    </message>
    <message>
        <source>日-自定义</source>
        <translation>Dia - personalizado</translation>
    </message>
    <message>
        <source>星期(x)-自定义</source>
        <translation>Dia da semana (x) - personalizado</translation>
    </message>
    <message>
        <source>小时-自定义</source>
        <translation>Hora - personalizado</translation>
    </message>
    <message>
        <source>分钟-自定义</source>
        <translation>Minuto - personalizado</translation>
    </message>
    <message>
        <source>秒-自定义</source>
        <translation>Segundo - personalizado</translation>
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
        <source>保存失败</source>
        <translation>Falha ao salvar</translation>
    </message>
</context>
<context>
    <name>DeviceInformationWidget</name>
    <message>
        <source>设备配置</source>
        <translation>Configurações do dispositivo</translation>
    </message>
    <message>
        <source>Z轴</source>
        <translation>Eixo Z</translation>
    </message>
    <message>
        <source>滚轴</source>
        <translation>Rolo</translation>
    </message>
    <message>
        <source>夹爪</source>
        <translation>Garra</translation>
    </message>
    <message>
        <source>扩幅</source>
        <translation>Extensão do campo</translation>
    </message>
    <message>
        <source>视觉</source>
        <translation>Visão</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>DeviceParamFields</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>%1：“%2”不在允许范围 %3 内，未发送</source>
        <translation>%1: &quot;%2&quot; está fora do intervalo permitido %3; não enviado.</translation>
    </message>
    <message>
        <source>%1：未填写数值（允许范围 %2），未发送</source>
        <translation>%1: nenhum valor inserido (intervalo permitido %2), não enviado</translation>
    </message>
    <message>
        <source>%1：“%2”不是数字（允许范围 %3），未发送</source>
        <translation>%1: “%2” não é um número (intervalo permitido %3), não enviado</translation>
    </message>
    <message>
        <source>%1，未发送</source>
        <translation>%1; não enviado</translation>
    </message>
</context>
<context>
    <name>DisclaimerDialog</name>
    <message>
        <source>免责声明</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>&lt;p&gt;1&lt;/p&gt;</source>
        <translation>&lt;p&gt;1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>Concordo</translation>
    </message>
</context>
<context>
    <name>DrawToolBar</name>
    <message>
        <source>文本</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Código 2D</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>抓取</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>绘画</source>
        <translation>Desenhar</translation>
    </message>
    <message>
        <source>浮雕</source>
        <translation>Relevo</translation>
    </message>
    <message>
        <source>素材</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>延时器</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>打彩</source>
        <translation>Marcação colorida</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polilinha</translation>
    </message>
    <message>
        <source>贝塞尔曲线</source>
        <translation>Curva de Bézier</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Retângulo arredondado</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>五边形</source>
        <translation>Pentágono</translation>
    </message>
    <message>
        <source>六边形</source>
        <translation>Hexágono</translation>
    </message>
    <message>
        <source>灰度图</source>
        <translation>Tons de cinza</translation>
    </message>
    <message>
        <source>3D图</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>打开图片</source>
        <translation>Abrir imagem</translation>
    </message>
    <message>
        <source>*.jpg *.png *.bmp</source>
        <translation>*.jpg *.png *.bmp</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>无法添加条形码或二维码：以下字体文件夹中没有字体文件。
%1
请放入字体文件后重新启动软件。</source>
        <translation>Não é possível adicionar um código de barras ou código 2D: estas pastas de fontes não contêm nenhum arquivo de fonte.
%1
Coloque arquivos de fonte nelas e reinicie o software.</translation>
    </message>
    <message>
        <source>3DMark</source>
        <translation>Gravação 3D</translation>
    </message>
    <message>
        <source>文件中没有可添加的对象</source>
        <translation>O arquivo não contém nenhum objeto que possa ser adicionado</translation>
    </message>
    <message>
        <source>未能添加文件 %1：%2</source>
        <translation>Não foi possível adicionar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>%1 个轮廓超出坐标范围</source>
        <translation>%1 contorno(s) fora do intervalo de coordenadas</translation>
    </message>
    <message>
        <source>%1 个轮廓含有无效数值</source>
        <translation>%1 contorno(s) com valores numéricos inválidos</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>已添加文件 %1，其中 %2 个轮廓被略去：%3</source>
        <translation>Arquivo %1 adicionado; %2 de seus contornos foram omitidos: %3</translation>
    </message>
    <message>
        <source>无法读取该文件</source>
        <translation>não é possível ler o arquivo</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 等 %2 个文件</source>
        <translation>%1 e outros, %2 arquivos no total</translation>
    </message>
    <message>
        <source>不支持的文件类型</source>
        <translation>este tipo de arquivo não é suportado</translation>
    </message>
    <message>
        <source>（未读取：%1）</source>
        <translation> (não lido: %1)</translation>
    </message>
    <message>
        <source>已添加文件 %1，以下内容未读取：%2</source>
        <translation>Arquivo %1 adicionado; não lido: %2</translation>
    </message>
    <message>
        <source>；以下内容未读取：%1</source>
        <translation>; não lido: %1</translation>
    </message>
    <message>
        <source>%1 个文字</source>
        <translation>%1 texto(s)</translation>
    </message>
    <message>
        <source>%1 个图像</source>
        <translation>%1 imagem(ns)</translation>
    </message>
    <message>
        <source>%1 个点</source>
        <translation>%1 ponto(s)</translation>
    </message>
    <message>
        <source>%1 个填充图案</source>
        <translation>%1 hachura(s)</translation>
    </message>
    <message>
        <source>%1 条射线</source>
        <translation>%1 semirreta(s)</translation>
    </message>
    <message>
        <source>%1 条构造线</source>
        <translation>%1 linha(s) de construção</translation>
    </message>
    <message>
        <source>%1 个宽线</source>
        <translation>%1 traço(s) largo(s)</translation>
    </message>
    <message>
        <source>%1 个三维面</source>
        <translation>%1 face(s) 3D</translation>
    </message>
    <message>
        <source>%1 个尺寸标注</source>
        <translation>%1 cota(s)</translation>
    </message>
    <message>
        <source>%1 条引线</source>
        <translation>%1 linha(s) de chamada</translation>
    </message>
    <message>
        <source>%1 个无法绘制的引用</source>
        <translation>%1 referência(s) que não podem ser desenhadas</translation>
    </message>
</context>
<context>
    <name>ExportMaterialTestingWidget</name>
    <message>
        <source>导出材料测试预设</source>
        <translation>Exportar predefinições de teste de material</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>Inverter seleção</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>导入材料测试预设</source>
        <translation>Importar predefinições de teste de material</translation>
    </message>
    <message>
        <source>导出预设文件</source>
        <translation>Exportar arquivo de predefinições</translation>
    </message>
    <message>
        <source>PELK 文件 (*.pelk)</source>
        <translation>Arquivos PELK (*.pelk)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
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
    <name>FillWidget</name>
    <message>
        <source>填充</source>
        <translation>Preenchimento</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Ativar preenchimento</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Preenchimento por linhas</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Espaçamento</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Recuo</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Tipo de preenchimento</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Hachura unidirecional</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Hachura bidirecional</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Hachura em zigue-zague</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Hachura bidirecional otimizada</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Hachura em zigue-zague otimizada</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>填充线间距不能为 0 或负数！</source>
        <translation>O espaçamento da hachura não pode ser 0 nem negativo!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>正在生成填充…</source>
        <translation>Gerando o preenchimento…</translation>
    </message>
</context>
<context>
    <name>GeneralSettingWidget</name>
    <message>
        <source>对象名称：</source>
        <translation>Nome do objeto:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>GeneralTitleWidget</name>
    <message>
        <source>最小化</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximizar</translation>
    </message>
</context>
<context>
    <name>GrabPlateWidget</name>
    <message>
        <source>夹爪</source>
        <translation>Garra</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Sentido de movimento</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Reverter</translation>
    </message>
    <message>
        <source>电机摆向</source>
        <translation>Sentido do motor</translation>
    </message>
    <message>
        <source>横着放</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>竖着放</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>直径</source>
        <translation>Diâmetro</translation>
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
        <translation>Versão</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>硬件版本</source>
        <translation>Versão do hardware</translation>
    </message>
    <message>
        <source>内核版本</source>
        <translation>Versão do kernel</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Versão do software</translation>
    </message>
    <message>
        <source>固件版本</source>
        <translation>Versão do firmware</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>双击显示SN条形码</source>
        <translation>Clique duas vezes para mostrar o código de barras do número de série</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWindow</name>
    <message>
        <source>图像预览</source>
        <translation>Pré-visualização da imagem</translation>
    </message>
    <message>
        <source>打开相机</source>
        <translation>Abrir câmera</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>ImgRCLibrary</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>选择素材文件</source>
        <translation>Escolher arquivo da biblioteca</translation>
    </message>
    <message>
        <source>支持文件(*.jpg *.jpeg *.png *.bmp *.gif *.dxf *.cad *.svg *.plt *.ai *.nc)</source>
        <translation>Arquivos suportados (*.jpg *.jpeg *.png *.bmp *.gif *.dxf *.cad *.svg *.plt *.ai *.nc)</translation>
    </message>
    <message>
        <source>选择图片库文件夹</source>
        <translation>Escolher pasta da biblioteca de imagens</translation>
    </message>
    <message>
        <source>从列表移除</source>
        <translation>Remover da lista</translation>
    </message>
</context>
<context>
    <name>ImportProgress</name>
    <message>
        <source>正在读取 %1 …</source>
        <translation>Lendo %1…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importar</translation>
    </message>
</context>
<context>
    <name>ItemArrayDialog</name>
    <message>
        <source>阵列</source>
        <translation>Matriz</translation>
    </message>
    <message>
        <source>操作精度(mm)</source>
        <translation>Passo (mm)</translation>
    </message>
    <message>
        <source>列数</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>行数</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>中心列距(mm)</source>
        <translation>Passo entre colunas (mm)</translation>
    </message>
    <message>
        <source>中心行距(mm)</source>
        <translation>Passo entre linhas (mm)</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>偏移X(mm)</source>
        <translation>Desloc. X (mm)</translation>
    </message>
    <message>
        <source>偏移Y(mm)</source>
        <translation>Desloc. Y (mm)</translation>
    </message>
    <message>
        <source>红光指引</source>
        <translation>Guia de luz vermelha</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>阵列的副本过多：%1 列 × %2 行共 %3 个，最多 %4 个。</source>
        <translation>Cópias demais na matriz: %1 colunas × %2 linhas dão %3; o máximo é %4.</translation>
    </message>
    <message>
        <source>%1：阵列只有一个单元格，没有可偏移的单元格；请先把列数或行数设为 2 以上</source>
        <translation>%1: a matriz tem uma só célula, não há célula para deslocar; primeiro defina as colunas ou linhas como 2 ou mais</translation>
    </message>
    <message>
        <source>%1：没有选中要偏移的单元格；请先在左侧预览中点选单元格</source>
        <translation>%1: nenhuma célula a deslocar está selecionada; primeiro clique nas células na pré-visualização à esquerda</translation>
    </message>
</context>
<context>
    <name>JobChecks</name>
    <message>
        <source>开始失败</source>
        <translation>Falha ao iniciar</translation>
    </message>
    <message>
        <source>走边框失败</source>
        <translation>Falha ao traçar a moldura</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>Conecte primeiro o dispositivo</translation>
    </message>
    <message>
        <source>%1的“%2”页</source>
        <translation>%1, aba “%2”</translation>
    </message>
    <message>
        <source>“%1”页</source>
        <translation>Aba “%1”</translation>
    </message>
    <message>
        <source>预览的边框用指引光画出</source>
        <translation>o contorno da pré-visualização é traçado com a luz guia</translation>
    </message>
    <message>
        <source>打标数据使用这组比例</source>
        <translation>os dados de marcação usam esta escala</translation>
    </message>
    <message>
        <source>%1的比例（%2）：%3</source>
        <translation>%1 – escala (%2): %3</translation>
    </message>
    <message>
        <source>控制器没有报告这个任务要用的振镜比例，所有点都会落在场的中心：</source>
        <translation>O controlador não informa a escala do galvo que este trabalho usa; todos os pontos cairiam no centro do campo:</translation>
    </message>
    <message>
        <source>请在“设置 &gt; 矫正”中设置后再试。</source>
        <translation>Defina-a em “Configurações &gt; Correção” e tente novamente.</translation>
    </message>
    <message>
        <source>控制器也没有报告激光器类型（$LATY），请在“设置 &gt; 激光器”中设置。</source>
        <translation>O controlador também não informa o tipo de laser ($LATY); defina-o em “Configurações &gt; Laser”.</translation>
    </message>
    <message>
        <source>未发送任何数据。</source>
        <translation>Nada foi enviado.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>第%1个对象</source>
        <translation>Objeto %1</translation>
    </message>
    <message>
        <source>模型</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>以下对象的坐标超出了打标数据能表示的范围，未发送任何数据：</source>
        <translation>Estes objetos têm coordenadas além do que os dados de marcação podem conter; nada foi enviado:</translation>
    </message>
    <message>
        <source>超出打标范围</source>
        <translation>Fora do campo de marcação</translation>
    </message>
    <message>
        <source>%1个对象超出了振镜的打标范围，最远超出 %2 mm，超出的部分不会标在画布上的位置。
是否继续？</source>
        <translation>%1 objeto(s) ultrapassam o campo de marcação do galvo em até %2 mm; as partes além dele não serão marcadas onde a tela as mostra.
Continuar?</translation>
    </message>
    <message>
        <source>以下条码无法生成，未发送任何数据：</source>
        <translation>Estes códigos de barras não podem ser gerados; nada foi enviado:</translation>
    </message>
    <message>
        <source>%1“%2”：字体 %3 中没有 %4</source>
        <translation>%1 “%2”: a fonte %3 não tem %4</translation>
    </message>
    <message>
        <source>以下对象含有所选字体中没有的字符，这些字符将无法标刻，未发送任何数据：</source>
        <translation>Estes objetos contêm caracteres que a sua fonte não tem e que não podem ser marcados; nada foi enviado:</translation>
    </message>
    <message>
        <source>请为这些对象选择包含这些字符的字体后再试。</source>
        <translation>Escolha para estes objetos uma fonte que tenha estes caracteres e tente novamente.</translation>
    </message>
    <message>
        <source>这个任务中没有要标刻的内容，未发送任何数据。</source>
        <translation>Este trabalho não tem nada para marcar; nada foi enviado.</translation>
    </message>
    <message>
        <source>所有对象的“是否加工”都设为“否”。</source>
        <translation>Todos os objetos têm «Processar» definido como «Não».</translation>
    </message>
    <message>
        <source>……共%1个对象</source>
        <translation>… %1 objetos no total</translation>
    </message>
    <message>
        <source>以下对象没有要标刻的填充线或轮廓：</source>
        <translation>Estes objetos não têm linhas de preenchimento nem contorno a marcar:</translation>
    </message>
    <message>
        <source>请为它们打开填充（间距大于 0）或轮廓后再试。</source>
        <translation>Ative o preenchimento (com espaçamento maior que 0) ou o contorno e tente novamente.</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>以下对象的填充未能生成，未发送任何数据：</source>
        <translation>Não foi possível gerar o preenchimento dos seguintes objetos; nenhum dado foi enviado:</translation>
    </message>
    <message>
        <source>请加大填充间距或缩小对象后再试。</source>
        <translation>Aumente o espaçamento do preenchimento ou reduza os objetos e tente novamente.</translation>
    </message>
    <message>
        <source>以下对象的源文件在工程中找不到，这些对象没有可标刻的内容，未发送任何数据：</source>
        <translation>Os arquivos de origem dos seguintes objetos não estão no projeto, portanto esses objetos não têm nada a marcar. Nada foi enviado:</translation>
    </message>
    <message>
        <source>请重新导入这些文件，或删除这些对象后再试。</source>
        <translation>Importe esses arquivos novamente ou exclua esses objetos e tente outra vez.</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequência (kHz)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>控制器没有报告激光器类型（$LATY），不知道测试图形会用哪个激光器标出。</source>
        <translation>O controlador não informou o tipo de laser ($LATY); não se sabe com que laser o padrão de teste seria marcado.</translation>
    </message>
    <message>
        <source>请在“设置 &gt; 激光器”中设置后再试。</source>
        <translation>Defina-o em “Configurações &gt; Laser” e tente novamente.</translation>
    </message>
    <message>
        <source>以下对象的图片或图纸没有被完整读取，这些对象没有可标刻的内容，未发送任何数据：</source>
        <translation>A imagem ou o desenho dos seguintes objetos nunca foi lido por completo; estes objetos não têm nada para marcar. Nada foi enviado:</translation>
    </message>
    <message>
        <source>以下对象的参数超出允许范围，未发送任何数据：</source>
        <translation>Os parâmetros destes objetos estão fora do intervalo permitido; nada foi enviado:</translation>
    </message>
    <message>
        <source>请在标刻面板中改正后再试。</source>
        <translation>Corrija-os no painel de marcação e tente novamente.</translation>
    </message>
    <message>
        <source>以下颜色的参数超出允许范围，未发送任何数据：</source>
        <translation>Estas cores têm parâmetros fora do intervalo permitido; nada foi enviado:</translation>
    </message>
    <message>
        <source>请在彩图打标的“高级”中改正这些颜色后再试。</source>
        <translation>Corrija estas cores em “Avançado” na marcação de imagem colorida e tente novamente.</translation>
    </message>
    <message>
        <source>填充%1：</source>
        <translation>Preenchimento %1: </translation>
    </message>
    <message>
        <source>填充：</source>
        <translation>Preenchimento: </translation>
    </message>
    <message>
        <source>%1（图层“%2”）</source>
        <translation>%1 (camada “%2”)</translation>
    </message>
</context>
<context>
    <name>LaserParamRanges</name>
    <message>
        <source>%1 应在 %2 ~ %3 之间（脉宽 %4 的上限）</source>
        <translation>%1 deve estar entre %2 e %3 (limite da largura de pulso %4)</translation>
    </message>
    <message>
        <source>%1 应在 %2 ~ %3 之间</source>
        <translation>%1 deve estar entre %2 e %3</translation>
    </message>
    <message>
        <source>%1 应大于 %2 且不超过 %3</source>
        <translation>%1 deve ser maior que %2 e no máximo %3</translation>
    </message>
</context>
<context>
    <name>LaserProgressDialog</name>
    <message>
        <source>正在处理中...</source>
        <translation>Processando...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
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
        <translation>Fonte laser 0</translation>
    </message>
    <message>
        <source>激光光源1</source>
        <translation>Fonte laser 1</translation>
    </message>
    <message>
        <source>指引光</source>
        <translation>Luz guia</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Fonte laser</translation>
    </message>
    <message>
        <source>指引速度(mm/s)</source>
        <translation>Velocidade da luz guia (mm/s)</translation>
    </message>
    <message>
        <source>喷码速度(mm/s)</source>
        <translation>Velocidade de marcação (mm/s)</translation>
    </message>
    <message>
        <source>跳转速度(mm/s)</source>
        <translation>Velocidade de salto (mm/s)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potência (%)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequência (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Largura de pulso (ns)</translation>
    </message>
    <message>
        <source>跳转延时(μs)</source>
        <translation>Atraso de salto (μs)</translation>
    </message>
    <message>
        <source>打点延时(μs)</source>
        <translation>Atraso de ponto (μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>Atraso de canto (μs)</translation>
    </message>
    <message>
        <source>开光延时(μs)</source>
        <translation>Atraso de ligamento (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Atraso de desligamento (μs)</translation>
    </message>
    <message>
        <source>激光参数默认</source>
        <translation>Parâmetros padrão do laser</translation>
    </message>
    <message>
        <source>功率映射</source>
        <translation>Mapeamento de potência</translation>
    </message>
    <message>
        <source>UV参数</source>
        <translation>Parâmetros UV</translation>
    </message>
    <message>
        <source>PWM反相</source>
        <translation>Inverter PWM</translation>
    </message>
    <message>
        <source>GATE反相</source>
        <translation>Inverter GATE</translation>
    </message>
    <message>
        <source>MOPA参数</source>
        <translation>Parâmetros MOPA</translation>
    </message>
    <message>
        <source>功率锁存延时时间(μs)</source>
        <translation>Atraso de retenção da potência (μs)</translation>
    </message>
    <message>
        <source>Mo延时时间(ms)</source>
        <translation>Atraso MO (ms)</translation>
    </message>
    <message>
        <source>脉宽频率参数表</source>
        <translation>Tabela de largura de pulso e frequência</translation>
    </message>
    <message>
        <source>激光器状态输入</source>
        <translation>Entradas de estado do laser</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>S1反相</source>
        <translation>Inverter S1</translation>
    </message>
    <message>
        <source>S2反相</source>
        <translation>Inverter S2</translation>
    </message>
    <message>
        <source>外部光源</source>
        <translation>Fonte externa</translation>
    </message>
    <message>
        <source>预电离</source>
        <translation>Pré-ionização</translation>
    </message>
    <message>
        <source>预电离频率</source>
        <translation>Frequência de pré-ionização</translation>
    </message>
    <message>
        <source>预电离功率</source>
        <translation>Potência de pré-ionização</translation>
    </message>
    <message>
        <source>红光控制输出</source>
        <translation>Saída da luz vermelha</translation>
    </message>
    <message>
        <source>指引红光(RL1)常出光</source>
        <translation>Luz vermelha guia (RL1) sempre ligada</translation>
    </message>
    <message>
        <source>对焦红光(RL2)常出光</source>
        <translation>Luz vermelha de foco (RL2) sempre ligada</translation>
    </message>
    <message>
        <source>Fiber</source>
        <translation>Fibra</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
</context>
<context>
    <name>LayerFileParams</name>
    <message>
        <source>图层文件“%1”的填充间距“%2”不是大于 0 的数值（允许范围 %3）</source>
        <translation>O espaçamento de preenchimento &quot;%2&quot; no ficheiro de camada &quot;%1&quot; não é um número maior que 0 (intervalo permitido %3)</translation>
    </message>
</context>
<context>
    <name>LiftPulses</name>
    <message>
        <source>步进深度 %1 mm 无法由Z轴走出：每个脉冲 %2 mm，最接近的深度为 %3 mm 和 %4 mm，请输入其中之一。</source>
        <translation>O eixo Z não consegue percorrer uma profundidade de passo de %1 mm: um pulso é %2 mm, as profundidades mais próximas são %3 mm e %4 mm; insira uma delas.</translation>
    </message>
</context>
<context>
    <name>ListItemDelegate</name>
    <message>
        <source>蓝光</source>
        <translation>Luz azul</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Luz vermelha</translation>
    </message>
    <message>
        <source>红光/蓝光</source>
        <translation>Luz vermelha/azul</translation>
    </message>
</context>
<context>
    <name>MarerialCutPreviewWindow</name>
    <message>
        <source>预览</source>
        <translation>Pré-visualizar</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Reverter</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Speed: %1 毫米/秒</source>
        <translation>Velocidade: %1 mm/s</translation>
    </message>
    <message>
        <source>Frequency: %1 kHz</source>
        <translation>Frequência: %1 kHz</translation>
    </message>
    <message>
        <source>Pulse: %1 ns</source>
        <translation>Pulso: %1 ns</translation>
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
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>青蓝色</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>浅黄绿色</source>
        <translation>Verde-amarelo claro</translation>
    </message>
    <message>
        <source>渐变粉</source>
        <translation>Gradiente rosa</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>粉褐色</source>
        <translation>Marrom-rosado</translation>
    </message>
    <message>
        <source>橙白色</source>
        <translation>Laranja-branco</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>颜色色号：</source>
        <translation>Número da cor:</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>修改颜色色号</source>
        <translation>Alterar número da cor</translation>
    </message>
    <message>
        <source>修改色号名称</source>
        <translation>Renomear cor</translation>
    </message>
    <message>
        <source>修改标刻参数</source>
        <translation>Alterar parâmetros de marcação</translation>
    </message>
    <message>
        <source>修改填充参数</source>
        <translation>Alterar parâmetros de hachura</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>导入配置文件</source>
        <translation>Importar arquivo de configuração</translation>
    </message>
    <message>
        <source>导出配置文件</source>
        <translation>Exportar arquivo de configuração</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请先选择一个颜色项</source>
        <translation>Escolha primeiro uma cor</translation>
    </message>
    <message>
        <source>选中的项无效</source>
        <translation>A entrada escolhida não é válida</translation>
    </message>
    <message>
        <source>新颜色%1</source>
        <translation>Nova cor %1</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Escolher cor</translation>
    </message>
    <message>
        <source>设置颜色名称</source>
        <translation>Definir nome da cor</translation>
    </message>
    <message>
        <source>颜色名称</source>
        <translation>Nome da cor</translation>
    </message>
    <message>
        <source>请先选择要删除的颜色项</source>
        <translation>Escolha primeiro as cores a excluir</translation>
    </message>
    <message>
        <source>确定要删除选中的 %1 个颜色吗？此操作不可撤销。</source>
        <translation>Excluir as %1 cores escolhidas? Isto não pode ser desfeito.</translation>
    </message>
    <message>
        <source>确定要删除颜色&quot;%1&quot;吗？此操作不可撤销。</source>
        <translation>Excluir a cor &quot;%1&quot;? Isto não pode ser desfeito.</translation>
    </message>
    <message>
        <source>确定要删除当前选中的颜色吗？此操作不可撤销。</source>
        <translation>Excluir a cor escolhida? Isto não pode ser desfeito.</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmar exclusão</translation>
    </message>
    <message>
        <source>导出色号配置</source>
        <translation>Exportar configurações de cor</translation>
    </message>
    <message>
        <source>配置文件 (*.ini)</source>
        <translation>Arquivos de configuração (*.ini)</translation>
    </message>
    <message>
        <source>未找到当前配置文件，无法导出。</source>
        <translation>O arquivo de configuração atual não foi encontrado; nada a exportar.</translation>
    </message>
    <message>
        <source>配置文件已成功导出！</source>
        <translation>Arquivo de configuração exportado!</translation>
    </message>
    <message>
        <source>导入色号配置</source>
        <translation>Importar configurações de cor</translation>
    </message>
    <message>
        <source>确认导入</source>
        <translation>Confirmar importação</translation>
    </message>
    <message>
        <source>导入新配置将覆盖当前所有色号设置。</source>
        <translation>A importação substitui todas as configurações de cor atuais.</translation>
    </message>
    <message>
        <source>此操作不可撤销，确定继续吗？</source>
        <translation>Isto não pode ser desfeito. Continuar?</translation>
    </message>
    <message>
        <source>确定导入</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>选中的文件无效。</source>
        <translation>O arquivo escolhido não é válido.</translation>
    </message>
    <message>
        <source>无法创建配置目录。</source>
        <translation>Não é possível criar a pasta de configurações.</translation>
    </message>
    <message>
        <source>无法读取源文件：%1</source>
        <translation>Não é possível ler o arquivo de origem: %1</translation>
    </message>
    <message>
        <source>无法写入配置文件：%1</source>
        <translation>Não é possível gravar o arquivo de configuração: %1</translation>
    </message>
    <message>
        <source>配置文件导入成功！界面已刷新。</source>
        <translation>Arquivo de configuração importado! A exibição foi atualizada.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation>Falha na exportação: %1</translation>
    </message>
    <message>
        <source>当前色号设置未更改。</source>
        <translation>As configurações de cor atuais não foram alteradas.</translation>
    </message>
</context>
<context>
    <name>MarkColoursWidget</name>
    <message>
        <source>打彩图预览</source>
        <translation>Pré-visualização da marcação colorida</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>图像为空，无法显示</source>
        <translation>A imagem está vazia e não pode ser exibida</translation>
    </message>
    <message>
        <source>提取轮廓</source>
        <translation>Extrair contornos</translation>
    </message>
    <message>
        <source>正在处理中...</source>
        <translation>Processando...</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>正在提取轮廓，请等待完成后再关闭窗口!</source>
        <translation>Extraindo contornos; aguarde a conclusão antes de fechar a janela!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>轮廓%1</source>
        <translation>Contorno %1</translation>
    </message>
    <message>
        <source>自动配色</source>
        <translation>Cores automáticas</translation>
    </message>
    <message>
        <source>当前没有可重新配色的轮廓</source>
        <translation>Não há contornos para recolorir</translation>
    </message>
    <message>
        <source>无法获取原始图像</source>
        <translation>A imagem original não está disponível</translation>
    </message>
    <message>
        <source>确定重新配色</source>
        <translation>Recolorir</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>重新自动配色</source>
        <translation>Recolorir automaticamente</translation>
    </message>
    <message>
        <source>这将重置所有轮廓的色号配置，并根据图像颜色重新自动分配。
确定要继续吗？</source>
        <translation>Isto redefine a cor de todos os contornos e atribui novas cores a partir da imagem.
Continuar?</translation>
    </message>
    <message>
        <source>无对应色组名</source>
        <translation>Nenhum grupo de cores correspondente</translation>
    </message>
    <message>
        <source>未找到色组名</source>
        <translation>Grupo de cores não encontrado</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmar exclusão</translation>
    </message>
    <message>
        <source>确定要删除当前选中的轮廓吗？此操作不可撤销。</source>
        <translation>Excluir o contorno escolhido? Isto não pode ser desfeito.</translation>
    </message>
    <message>
        <source>选择笔号颜色</source>
        <translation>Escolher cor da caneta</translation>
    </message>
    <message>
        <source>选择高亮颜色</source>
        <translation>Escolher cor de destaque</translation>
    </message>
    <message>
        <source>轮廓号：</source>
        <translation>Nº do contorno:</translation>
    </message>
    <message>
        <source>当前色组名：</source>
        <translation>Nome do grupo de cores:</translation>
    </message>
    <message>
        <source>设置色号</source>
        <translation>Definir número da cor</translation>
    </message>
    <message>
        <source>色组号：</source>
        <translation>Grupo de cores:</translation>
    </message>
    <message>
        <source>色组号:</source>
        <translation>Grupo de cores:</translation>
    </message>
    <message>
        <source>色组名：</source>
        <translation>Nome do grupo:</translation>
    </message>
    <message>
        <source>清除当前色号</source>
        <translation>Limpar número da cor</translation>
    </message>
    <message>
        <source>删除轮廓</source>
        <translation>Excluir contorno</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>显示所有轮廓号</source>
        <translation>Mostrar todos os números de contorno</translation>
    </message>
    <message>
        <source>只显示选中轮廓号</source>
        <translation>Mostrar só os números dos contornos selecionados</translation>
    </message>
    <message>
        <source>设置编号颜色</source>
        <translation>Cor dos números</translation>
    </message>
    <message>
        <source>专注模式</source>
        <translation>Modo foco</translation>
    </message>
    <message>
        <source>设置高亮轮廓粗细</source>
        <translation>Espessura do destaque</translation>
    </message>
    <message>
        <source>设置高亮轮廓颜色</source>
        <translation>Cor do destaque</translation>
    </message>
    <message>
        <source>颜色库为空，请先在颜色库中添加颜色</source>
        <translation>A biblioteca de cores está vazia; adicione cores primeiro</translation>
    </message>
    <message>
        <source>色号%1</source>
        <translation>Cor %1</translation>
    </message>
    <message>
        <source>颜色“%1”：%2</source>
        <translation>Cor “%1”: %2</translation>
    </message>
    <message>
        <source>彩色图像</source>
        <translation>Imagem colorida</translation>
    </message>
    <message>
        <source>正在提取彩色图像轮廓…</source>
        <translation>A extrair os contornos da imagem colorida…</translation>
    </message>
</context>
<context>
    <name>MarkParamRules</name>
    <message>
        <source>速度(mm/s)</source>
        <translation>Velocidade (mm/s)</translation>
    </message>
    <message>
        <source>功率%</source>
        <translation>Potência %</translation>
    </message>
    <message>
        <source>标刻次数</source>
        <translation>Número de marcações</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Largura de pulso</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequência (kHz)</translation>
    </message>
    <message>
        <source>电机速度</source>
        <translation>Velocidade do motor</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>Atraso</translation>
    </message>
</context>
<context>
    <name>MarkSettingsWidget</name>
    <message>
        <source>蓝光</source>
        <translation>Luz azul</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Fibra</translation>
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
        <translation>Fonte externa</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Não usar</translation>
    </message>
    <message>
        <source>厚度：</source>
        <translation>Espessura:</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>设备未连接，厚度未发送</source>
        <translation>O dispositivo não está conectado; a espessura não foi enviada</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>沒有对象进行加工</source>
        <translation>Nenhum objeto para marcar</translation>
    </message>
    <message>
        <source>沒有对象可以进行预览</source>
        <translation>Nenhum objeto para pré-visualizar</translation>
    </message>
    <message>
        <source>当前激光器处于报警状态</source>
        <translation>O laser está em alarme</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Gerando dados do laser</translation>
    </message>
    <message>
        <source>当前发送进度</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>当前进度</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>正在标刻中...</source>
        <translation>Marcando...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Pré-visualizando</translation>
    </message>
    <message>
        <source>红光数据已发送</source>
        <translation>Dados da luz vermelha enviados</translation>
    </message>
    <message>
        <source>打标数据已发送</source>
        <translation>Dados de marcação enviados</translation>
    </message>
    <message>
        <source>当前生成进度</source>
        <translation>Gerando</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>O laser não está conectado; verifique e tente novamente!</translation>
    </message>
    <message>
        <source>标刻设置</source>
        <translation>Marcação</translation>
    </message>
    <message>
        <source>标刻模式</source>
        <translation>Modo de marcação</translation>
    </message>
    <message>
        <source>平面标刻</source>
        <translation>Marcação plana</translation>
    </message>
    <message>
        <source>滚轴标刻</source>
        <translation>Marcação com rolo</translation>
    </message>
    <message>
        <source>夹爪标刻</source>
        <translation>Marcação com garra</translation>
    </message>
    <message>
        <source>扩幅标刻</source>
        <translation>Marcação com extensão do campo</translation>
    </message>
    <message>
        <source>批量打标</source>
        <translation>Marcação em lote</translation>
    </message>
    <message>
        <source>直径：</source>
        <translation>Diâmetro:</translation>
    </message>
    <message>
        <source>图层</source>
        <translation>Camada</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Fonte laser</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Luz vermelha</translation>
    </message>
    <message>
        <source>是否加工</source>
        <translation>Processar</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>Iniciando</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Foco automático</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Largura de pulso</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequência (kHz)</translation>
    </message>
    <message>
        <source>功率%</source>
        <translation>Potência %</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Velocidade (mm/s)</translation>
    </message>
    <message>
        <source>电机速度</source>
        <translation>Velocidade do motor</translation>
    </message>
    <message>
        <source>标刻次数</source>
        <translation>Passadas</translation>
    </message>
    <message>
        <source>选择加工</source>
        <translation>Só selecionados</translation>
    </message>
    <message>
        <source>连续加工</source>
        <translation>Contínuo</translation>
    </message>
    <message>
        <source>关闭背景图</source>
        <translation>Ocultar fundo</translation>
    </message>
    <message>
        <source>指示轮廓</source>
        <translation>Mostrar contorno</translation>
    </message>
    <message>
        <source>自动对焦：</source>
        <translation>Foco automático:</translation>
    </message>
    <message>
        <source>批量填充:</source>
        <translation>Preenchimento em lote:</translation>
    </message>
    <message>
        <source>打开相机</source>
        <translation>Abrir câmera</translation>
    </message>
    <message>
        <source>设置模版</source>
        <translation>Definir template</translation>
    </message>
    <message>
        <source>关闭相机</source>
        <translation>Fechar câmera</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>批量填充</source>
        <translation>Preenchimento em lote</translation>
    </message>
    <message>
        <source>第%1个对象</source>
        <translation>Objeto %1</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>对象</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>以下对象的填充未能生成，对象现在不带这些填充，开始打标或预览时会被拒绝：</source>
        <translation>Não foi possível gerar o preenchimento dos seguintes objetos; eles estão agora sem ele, e o início ou a pré-visualização serão recusados:</translation>
    </message>
    <message>
        <source>请加大填充间距或缩小对象后再试。</source>
        <translation>Aumente o espaçamento do preenchimento ou reduza os objetos e tente novamente.</translation>
    </message>
    <message>
        <source>已勾选“%1”，但没有选中任何对象，未发送任何数据。
请先选中要加工的对象，或取消勾选“%1”后再试。</source>
        <translation>“%1” está marcado, mas nenhum objeto está selecionado; nada foi enviado.
Selecione os objetos a marcar, ou desmarque “%1”, e tente novamente.</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>%1：控制器的脉宽表中没有 %2 ns，最接近的是 %3 ns</source>
        <translation>%1: a tabela de largura de pulso do controlador não tem %2 ns; a mais próxima é %3 ns</translation>
    </message>
    <message>
        <source>图层未应用，对象未做任何更改。</source>
        <translation>A camada não foi aplicada; o objeto não foi alterado.</translation>
    </message>
    <message>
        <source>彩色图像处理已取消，未生成激光数据</source>
        <translation>Processamento da imagem colorida cancelado; nenhum dado laser gerado</translation>
    </message>
    <message>
        <source>%1：控制器只接受整毫米的夹爪直径，%2 mm 无法发送</source>
        <translation>%1: o controlador só aceita o diâmetro da garra em milímetros inteiros; %2 mm não pode ser enviado</translation>
    </message>
    <message>
        <source>未发送任何数据。</source>
        <translation>Nada foi enviado.</translation>
    </message>
</context>
<context>
    <name>MarkTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>打标</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>预估时间：</source>
        <translation>Tempo estimado:</translation>
    </message>
    <message>
        <source>计时时间：</source>
        <translation>Tempo decorrido:</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Retomar</translation>
    </message>
</context>
<context>
    <name>MatchManage</name>
    <message>
        <source>流水线移动中...</source>
        <translation>Esteira em movimento...</translation>
    </message>
    <message>
        <source>视觉定位中...</source>
        <translation>Posicionando por visão...</translation>
    </message>
    <message>
        <source>激光标刻中...</source>
        <translation>Marcando com laser...</translation>
    </message>
    <message>
        <source>USB连接已经断开</source>
        <translation>A conexão USB foi perdida</translation>
    </message>
    <message>
        <source>网络已断开</source>
        <translation>A rede foi desconectada</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>无法打开文件进行追加写入!</source>
        <translation>Não é possível abrir o arquivo para acrescentar dados!</translation>
    </message>
    <message>
        <source>缺少模版偏移参数，请重新设置模版</source>
        <translation>Faltam os parâmetros de deslocamento do template; configure o template novamente</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>O laser não está conectado; verifique e tente novamente!</translation>
    </message>
    <message>
        <source>已发送自动对焦指令，设备正在对焦</source>
        <translation>Comando de focagem automática enviado; o dispositivo está a focar.</translation>
    </message>
    <message>
        <source>打标数据生成失败：%1</source>
        <translation>Não foi possível criar os dados de marcação: %1</translation>
    </message>
</context>
<context>
    <name>MaterialDepotWidget</name>
    <message>
        <source>材料库</source>
        <translation>Biblioteca de materiais</translation>
    </message>
    <message>
        <source>选择库</source>
        <translation>Escolher biblioteca</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>取消加载</source>
        <translation>Descarregar</translation>
    </message>
    <message>
        <source>管理库</source>
        <translation>Gerenciar bibliotecas</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>从层
新建</source>
        <translation>Nova a partir
da camada</translation>
    </message>
    <message>
        <source>编辑参数</source>
        <translation>Editar parâmetros</translation>
    </message>
    <message>
        <source>编辑描述</source>
        <translation>Editar descrição</translation>
    </message>
    <message>
        <source>对象参数导入</source>
        <translation>Aplicar parâmetros do objeto</translation>
    </message>
    <message>
        <source>重复</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>材料名称</source>
        <translation>Nome do material</translation>
    </message>
    <message>
        <source>厚度</source>
        <translation>Espessura</translation>
    </message>
    <message>
        <source>无厚度</source>
        <translation>Sem espessura</translation>
    </message>
    <message>
        <source>毫米</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Descrição</translation>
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
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>请先选择一个描述项！</source>
        <translation>Escolha primeiro uma descrição!</translation>
    </message>
    <message>
        <source>请选择具体的描述项进行导入！</source>
        <translation>Escolha uma entrada de descrição para importar!</translation>
    </message>
    <message>
        <source>该配置项没有可分配的参数！</source>
        <translation>Esta entrada não tem parâmetros para atribuir!</translation>
    </message>
    <message>
        <source>请先选中视图中的一个对象！</source>
        <translation>Selecione primeiro um objeto na vista!</translation>
    </message>
    <message>
        <source>请先选择材料库中的一个描述项！</source>
        <translation>Escolha primeiro uma descrição na biblioteca de materiais!</translation>
    </message>
    <message>
        <source>请选择具体的描述项（第二层子项）进行参数导入！</source>
        <translation>Escolha uma entrada de descrição (segundo nível) para receber os parâmetros!</translation>
    </message>
    <message>
        <source>对象参数已成功导入到当前选中项！</source>
        <translation>Os parâmetros do objeto foram aplicados à entrada escolhida!</translation>
    </message>
    <message>
        <source>请补全内容：材料名称不能为空！</source>
        <translation>Incompleto: o nome do material não pode ficar vazio!</translation>
    </message>
    <message>
        <source>请补全内容：标题不能为空！</source>
        <translation>Incompleto: o título não pode ficar vazio!</translation>
    </message>
    <message>
        <source>请补全内容：描述不能为空！</source>
        <translation>Incompleto: a descrição não pode ficar vazia!</translation>
    </message>
    <message>
        <source>该配置已存在，无需重复添加！</source>
        <translation>Esta entrada já existe!</translation>
    </message>
    <message>
        <source>请选择具体的描述项（第二层子项）进行删除！</source>
        <translation>Escolha uma entrada de descrição (segundo nível) para excluir!</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmar exclusão</translation>
    </message>
    <message>
        <source>确定要删除该描述项吗？</source>
        <translation>Excluir esta descrição?</translation>
    </message>
    <message>
        <source>&lt;无库&gt;</source>
        <translation>&lt;sem biblioteca&gt;</translation>
    </message>
    <message>
        <source>(文件缺失)</source>
        <translation>(arquivo ausente)</translation>
    </message>
    <message>
        <source>加载库</source>
        <translation>Carregar biblioteca</translation>
    </message>
    <message>
        <source>Material Library (*.cot)</source>
        <translation>Biblioteca de materiais (*.cot)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>选择的文件不存在！</source>
        <translation>O arquivo escolhido não existe!</translation>
    </message>
    <message>
        <source>加载库文件失败！</source>
        <translation>Não foi possível carregar o arquivo da biblioteca!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>保存文件失败！</source>
        <translation>Não foi possível salvar o arquivo!</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>Salvo!</translation>
    </message>
    <message>
        <source>新建库</source>
        <translation>Nova biblioteca</translation>
    </message>
    <message>
        <source>当前库中有未保存的内容，是否先保存？</source>
        <translation>A biblioteca atual tem alterações não salvas. Salvá-las primeiro?</translation>
    </message>
    <message>
        <source>保存库</source>
        <translation>Salvar biblioteca</translation>
    </message>
    <message>
        <source>保存更改</source>
        <translation>Salvar alterações</translation>
    </message>
    <message>
        <source>当前有未保存的更改，是否保存为库文件？</source>
        <translation>Há alterações não salvas. Salvá-las como arquivo de biblioteca?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>库加载失败</source>
        <translation>Não foi possível carregar a biblioteca</translation>
    </message>
    <message>
        <source>库加载失败: %1
是否取消链接该库？</source>
        <translation>Não foi possível carregar a biblioteca: %1
Desvincular esta biblioteca?</translation>
    </message>
    <message>
        <source>取消链接库</source>
        <translation>Desvincular biblioteca</translation>
    </message>
    <message>
        <source>当前未选中任何库！</source>
        <translation>Nenhuma biblioteca escolhida!</translation>
    </message>
    <message>
        <source>确认移除</source>
        <translation>Confirmar remoção</translation>
    </message>
    <message>
        <source>取消加载的库不再由任何设备使用。
您要将其从列表中移除吗？</source>
        <translation>A biblioteca descarregada não é mais usada por nenhum dispositivo.
Removê-la da lista?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>默认项无法重命名！</source>
        <translation>A entrada padrão não pode ser renomeada!</translation>
    </message>
    <message>
        <source>文件缺失，无法重命名！</source>
        <translation>O arquivo está ausente e não pode ser renomeado!</translation>
    </message>
    <message>
        <source>名称不能为空！</source>
        <translation>O nome não pode ficar vazio!</translation>
    </message>
    <message>
        <source>不能使用该名称！</source>
        <translation>Este nome não pode ser usado!</translation>
    </message>
    <message>
        <source>名称已存在</source>
        <translation>O nome já existe</translation>
    </message>
    <message>
        <source>该名称已存在，是否覆盖其内容？</source>
        <translation>Este nome já existe. Substituir o conteúdo?</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>操作失败！请检查文件是否被占用。</source>
        <translation>Falha! Verifique se o arquivo está em uso.</translation>
    </message>
    <message>
        <source>文件重命名失败！请检查文件是否被占用。</source>
        <translation>Não foi possível renomear o arquivo! Verifique se ele está em uso.</translation>
    </message>
    <message>
        <source>请先加载一个有效的库作为基准！</source>
        <translation>Carregue primeiro uma biblioteca válida como base!</translation>
    </message>
    <message>
        <source>选择要合并的库</source>
        <translation>Escolher biblioteca para mesclar</translation>
    </message>
    <message>
        <source>库合并成功，并已自动加载！</source>
        <translation>Bibliotecas mescladas e carregadas!</translation>
    </message>
    <message>
        <source>将库另存为</source>
        <translation>Salvar biblioteca como</translation>
    </message>
    <message>
        <source>合并库</source>
        <translation>Mesclar bibliotecas</translation>
    </message>
    <message>
        <source>未命名库</source>
        <translation>Biblioteca sem título</translation>
    </message>
    <message>
        <source>材料库文件不完整或已损坏（缺少 %1）</source>
        <translation>o arquivo da biblioteca de materiais está incompleto ou danificado (falta %1)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>材料“%1”的以下参数超出允许范围，未导入任何参数：</source>
        <translation>Os seguintes parâmetros do material &quot;%1&quot; estão fora do intervalo permitido; nenhum parâmetro foi importado:</translation>
    </message>
    <message>
        <source>请在材料库中修改后再导入。</source>
        <translation>Corrija-os na biblioteca de materiais e importe novamente.</translation>
    </message>
    <message>
        <source>图层“%1”的以下参数不能存入材料库，材料库未做任何更改：</source>
        <translation>Os seguintes parâmetros da camada &quot;%1&quot; não podem ser guardados na biblioteca de materiais; a biblioteca não foi alterada:</translation>
    </message>
    <message>
        <source>请在图层参数中改正后再试。</source>
        <translation>Corrija-os nos parâmetros da camada e tente novamente.</translation>
    </message>
</context>
<context>
    <name>MaterialMatrixProcessWidget</name>
    <message>
        <source>预设</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>垂直/行</source>
        <translation>Vertical/linhas</translation>
    </message>
    <message>
        <source>水平/列</source>
        <translation>Horizontal/colunas</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>数量：</source>
        <translation>Quantidade:</translation>
    </message>
    <message>
        <source>参数：</source>
        <translation>Parâmetro:</translation>
    </message>
    <message>
        <source>最小：</source>
        <translation>Mín.:</translation>
    </message>
    <message>
        <source>最大：</source>
        <translation>Máx.:</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Y中心：</source>
        <translation>Centro Y:</translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>X中心：</source>
        <translation>Centro X:</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Pré-visualizar</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Moldura</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>编辑材料设置</source>
        <translation>Editar configurações de material</translation>
    </message>
    <message>
        <source>编辑文本设置</source>
        <translation>Editar configurações de texto</translation>
    </message>
    <message>
        <source>编辑边缘设置</source>
        <translation>Editar configurações de borda</translation>
    </message>
    <message>
        <source>启用文本</source>
        <translation>Ativar texto</translation>
    </message>
    <message>
        <source>启用边缘</source>
        <translation>Ativar borda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>毫米</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>材料测试</source>
        <translation>Teste de material</translation>
    </message>
    <message>
        <source>将当前值保存为预设</source>
        <translation>Salvar valores atuais como predefinição</translation>
    </message>
    <message>
        <source>删除当前所选的预设</source>
        <translation>Excluir a predefinição escolhida</translation>
    </message>
    <message>
        <source>导入预设</source>
        <translation>Importar predefinições</translation>
    </message>
    <message>
        <source>导出预设</source>
        <translation>Exportar predefinições</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>Conecte primeiro o dispositivo</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>走边框失败</source>
        <translation>Falha ao traçar a moldura</translation>
    </message>
    <message>
        <source>开始失败</source>
        <translation>Falha ao iniciar</translation>
    </message>
    <message>
        <source>正在生成数据</source>
        <translation>Gerando dados</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Enviando dados do laser</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>-----内置预设-----</source>
        <translation>-----Predefinições internas-----</translation>
    </message>
    <message>
        <source>-----用户预设-----</source>
        <translation>-----Predefinições do usuário-----</translation>
    </message>
    <message>
        <source>预设名称</source>
        <translation>Nome da predefinição</translation>
    </message>
    <message>
        <source>(副本)</source>
        <translation>(cópia)</translation>
    </message>
    <message>
        <source>覆盖预设</source>
        <translation>Substituir predefinição</translation>
    </message>
    <message>
        <source>预设 %1 与 %2 保存在同一个文件中，是否覆盖预设 %1？</source>
        <translation>As predefinições %1 e %2 estão salvas no mesmo arquivo. Substituir a predefinição %1?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Não é possível abrir o arquivo</translation>
    </message>
    <message>
        <source>删除材料测试预设</source>
        <translation>Excluir predefinição de teste de material</translation>
    </message>
    <message>
        <source>您确定要删除预设 %1 吗？</source>
        <translation>Tem certeza de que deseja excluir a predefinição %1?</translation>
    </message>
    <message>
        <source>选择导入文件</source>
        <translation>Escolher arquivo para importar</translation>
    </message>
    <message>
        <source>PELK 文件 (*.pelk)</source>
        <translation>Arquivos PELK (*.pelk)</translation>
    </message>
    <message>
        <source>文件格式不正确</source>
        <translation>O formato do arquivo está incorreto</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Potência</translation>
    </message>
    <message>
        <source>间隔</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>通过次数</source>
        <translation>Passadas</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Q脉冲宽度</source>
        <translation>Largura do pulso Q</translation>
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
        <translation>%1: quantidade</translation>
    </message>
    <message>
        <source>%1 高度</source>
        <translation>%1: altura</translation>
    </message>
    <message>
        <source>%1 宽度</source>
        <translation>%1: largura</translation>
    </message>
    <message>
        <source>%1 Y中心</source>
        <translation>%1: centro Y</translation>
    </message>
    <message>
        <source>%1 X中心</source>
        <translation>%1: centro X</translation>
    </message>
    <message>
        <source>%1 %2最小值</source>
        <translation>%1: %2 mínimo</translation>
    </message>
    <message>
        <source>%1 %2最大值</source>
        <translation>%1: %2 máximo</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>未发送任何数据。</source>
        <translation>Nenhum dado foi enviado.</translation>
    </message>
    <message>
        <source>%1：功率从 %2% 到 %3% 分 %4 步，第 %5 步为 %6%，而标刻只能按 1% 的步长。请改变最小值、最大值或数量。</source>
        <translation>%1: a potência de %2% a %3% em %4 passos dá %6% no passo %5, mas a marcação só funciona em passos de 1%. Altere o mínimo, o máximo ou a quantidade.</translation>
    </message>
</context>
<context>
    <name>MaterialParWidget</name>
    <message>
        <source>当前没有可导出的图层配置！</source>
        <translation>Não há configurações de camada para exportar!</translation>
    </message>
    <message>
        <source>成功导出 %1 个图层配置到：
%2</source>
        <translation>%1 configurações de camada exportadas para:
%2</translation>
    </message>
    <message>
        <source>导入失败：无法打开文件！</source>
        <translation>Falha na importação: não é possível abrir o arquivo!</translation>
    </message>
    <message>
        <source>导入失败：文件格式错误或已损坏！</source>
        <translation>Falha na importação: o arquivo está em formato incorreto ou danificado!</translation>
    </message>
    <message>
        <source>导入失败：配置文件为空！</source>
        <translation>Falha na importação: o arquivo de configuração está vazio!</translation>
    </message>
    <message>
        <source>成功导入 %1 个图层配置，界面已刷新！</source>
        <translation>%1 configurações de camada importadas; a exibição foi atualizada!</translation>
    </message>
    <message>
        <source>
其中覆盖本地同名图层 %1 个，旧配置已自动备份到 LayerConfig_Backup_xxx 目录。</source>
        <translation>
%1 camadas locais com o mesmo nome foram substituídas; as configurações antigas foram salvas na pasta LayerConfig_Backup_xxx.</translation>
    </message>
    <message>
        <source>
%1 个图层配置无法写入，原文件保持不变。</source>
        <translation>
%1 configurações de camada não puderam ser gravadas; os arquivos originais não foram alterados.</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Luz azul</translation>
    </message>
    <message>
        <source>红外调Q</source>
        <translation>IR com Q-switch</translation>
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
        <translation>Fonte externa</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>图层参数设置</source>
        <translation>Parâmetros da camada</translation>
    </message>
    <message>
        <source>MOPA</source>
        <translation>MOPA</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Preenchimento</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Preenchimento por linhas</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Hachura unidirecional</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Hachura bidirecional</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Hachura em zigue-zague</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Hachura bidirecional otimizada</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Hachura em zigue-zague otimizada</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Passadas</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>打标速度(mm/s)</source>
        <translation>Velocidade de marcação (mm/s)</translation>
    </message>
    <message>
        <source>轴速度(mm/s)</source>
        <translation>Velocidade do eixo (mm/s)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potência (%)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequência (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Largura de pulso (ns)</translation>
    </message>
    <message>
        <source>开光延时(μs)</source>
        <translation>Atraso de ligamento (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Atraso de desligamento (μs)</translation>
    </message>
    <message>
        <source>喷码延时(μs)</source>
        <translation>Atraso de marcação (μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>Atraso de canto (μs)</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Fonte laser</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>(关)</source>
        <translation>(desl.)</translation>
    </message>
    <message>
        <source>切口偏移(毫米)</source>
        <translation>Compensação de corte (mm)</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Ativar preenchimento</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Espaçamento</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Recuo</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Tipo de preenchimento</translation>
    </message>
    <message>
        <source>图层名称</source>
        <translation>Nome da camada</translation>
    </message>
    <message>
        <source>导入材料参数</source>
        <translation>Importar parâmetros de material</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>导出图层参数</source>
        <translation>Exportar parâmetros de camada</translation>
    </message>
    <message>
        <source>导入图层参数</source>
        <translation>Importar parâmetros de camada</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>笔号</source>
        <translation>Caneta</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Potência</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Para fora</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Para dentro</translation>
    </message>
    <message>
        <source>返回标刻参数界面</source>
        <translation>Voltar aos parâmetros de marcação</translation>
    </message>
    <message>
        <source>图层名称不能为空！</source>
        <translation>O nome da camada não pode ficar vazio!</translation>
    </message>
    <message>
        <source>图层名称无效，请更换名称！</source>
        <translation>O nome da camada não é válido; escolha outro!</translation>
    </message>
    <message>
        <source>图层名称 &quot;%1&quot; 已存在，请更换名称！</source>
        <translation>A camada &quot;%1&quot; já existe; escolha outro nome!</translation>
    </message>
    <message>
        <source>图层重命名失败，文件可能被占用。</source>
        <translation>Não foi possível renomear a camada; o arquivo pode estar em uso.</translation>
    </message>
    <message>
        <source>设置材质名称</source>
        <translation>Definir nome do material</translation>
    </message>
    <message>
        <source>材质名称</source>
        <translation>Nome do material</translation>
    </message>
    <message>
        <source>选择笔号颜色</source>
        <translation>Escolher cor da caneta</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>导出图层配置</source>
        <translation>Exportar configurações de camada</translation>
    </message>
    <message>
        <source>图层配置文件 (*.json);;所有文件 (*)</source>
        <translation>Arquivos de configuração de camada (*.json);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>导入图层配置</source>
        <translation>Importar configurações de camada</translation>
    </message>
    <message>
        <source>请先在图层列表中选中一个目标图层！</source>
        <translation>Escolha primeiro uma camada de destino na lista de camadas!</translation>
    </message>
    <message>
        <source>重命名图层文件失败！</source>
        <translation>Não foi possível renomear o arquivo da camada!</translation>
    </message>
    <message>
        <source>图层 &quot;%1&quot; 已重命名为 &quot;%2&quot; 并更新参数！</source>
        <translation>Camada &quot;%1&quot; renomeada para &quot;%2&quot; e parâmetros atualizados!</translation>
    </message>
    <message>
        <source>已创建新图层 &quot;%1&quot; 并分配参数！</source>
        <translation>Nova camada &quot;%1&quot; criada com os parâmetros!</translation>
    </message>
    <message>
        <source>
以下文件没有可读取的参数，未导出：%1</source>
        <translation>
Estes arquivos não contêm parâmetros legíveis e não foram exportados: %1</translation>
    </message>
    <message>
        <source>
其余 %1 个图层没有保存过参数（使用默认参数），未导出。</source>
        <translation>
As outras %1 camadas nunca foram salvas (usam os parâmetros padrão) e não foram exportadas.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>材料“%1”的以下参数超出了图层允许的范围，未导入任何参数：</source>
        <translation>Estes valores do material “%1” estão fora do que a camada permite; nada foi importado:</translation>
    </message>
    <message>
        <source>请在材料库中修改后再导入。</source>
        <translation>Corrija-os na biblioteca de materiais e importe novamente.</translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation>Falha na exportação: %1</translation>
    </message>
    <message>
        <source>
图层配置 %1 无效，未导入任何图层。</source>
        <translation>
A configuração de camada %1 não é válida; nenhuma camada foi importada.</translation>
    </message>
    <message>
        <source>导入失败：%1</source>
        <translation>Falha na importação: %1</translation>
    </message>
    <message>
        <source>同名文件夹已存在</source>
        <translation>já existe uma pasta com esse nome</translation>
    </message>
    <message>
        <source>图层参数保存失败：%1</source>
        <translation>Os parâmetros da camada não foram salvos: %1</translation>
    </message>
    <message>
        <source>%1：%2，应在 %3 之间</source>
        <translation>%1: %2, deve estar entre %3</translation>
    </message>
    <message>
        <source>以下笔号的修改尚未保存：%1
是否保存？</source>
        <translation>As alterações destas canetas não foram salvas: %1
Salvá-las?</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MergeDepotWidget</name>
    <message>
        <source>合并库</source>
        <translation>Mesclar bibliotecas</translation>
    </message>
    <message>
        <source>结果:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>如果是相同的名称：</source>
        <translation>Quando os nomes forem iguais:</translation>
    </message>
    <message>
        <source>将我的设置替换为新设置</source>
        <translation>Substituir minhas configurações pelas novas</translation>
    </message>
    <message>
        <source>保留原位置</source>
        <translation>Manter o original</translation>
    </message>
    <message>
        <source>重命名新位置</source>
        <translation>Renomear o novo</translation>
    </message>
    <message>
        <source>重命名原位置</source>
        <translation>Renomear o original</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>保存合并后的库</source>
        <translation>Salvar biblioteca mesclada</translation>
    </message>
    <message>
        <source>Material Library (*.cot)</source>
        <translation>Biblioteca de materiais (*.cot)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>保存文件失败！</source>
        <translation>Não foi possível salvar o arquivo!</translation>
    </message>
</context>
<context>
    <name>MessageboxDialog</name>
    <message>
        <source>是</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Não</translation>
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
        <translation>as coordenadas do modelo ultrapassam o intervalo que pode ser calculado</translation>
    </message>
    <message>
        <source>模型没有尺寸：所有顶点都在同一点上</source>
        <translation>o modelo não tem tamanho: todos os seus vértices estão no mesmo ponto</translation>
    </message>
    <message>
        <source>模型最长边 %1 mm，按最小比例 %2 缩放后仍有 %3 mm，超出了打标数据最多能表示的 %4 mm</source>
        <translation>o lado mais longo do modelo mede %1 mm; mesmo na menor escala, %2, ainda mede %3 mm, mais do que os %4 mm que os dados de marcação podem representar</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Hachura unidirecional</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Hachura bidirecional</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Hachura em zigue-zague</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Hachura bidirecional otimizada</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Hachura em zigue-zague otimizada</translation>
    </message>
    <message>
        <source>频率：</source>
        <translation>Frequência:</translation>
    </message>
    <message>
        <source>功率：</source>
        <translation>Potência:</translation>
    </message>
    <message>
        <source>速度：</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>脉宽：</source>
        <translation>Largura de pulso:</translation>
    </message>
    <message>
        <source>加工次数：</source>
        <translation>Passadas:</translation>
    </message>
    <message>
        <source>标刻参数</source>
        <translation>Parâmetros de marcação</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Ativar preenchimento</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Preenchimento por linhas</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Espaçamento</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Recuo</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Tipo de preenchimento</translation>
    </message>
    <message>
        <source>填充参数</source>
        <translation>Parâmetros de hachura</translation>
    </message>
    <message>
        <source>修改标刻参数</source>
        <translation>Alterar parâmetros de marcação</translation>
    </message>
    <message>
        <source>修改填充参数</source>
        <translation>Alterar parâmetros de hachura</translation>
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
    <name>ObjListWidget</name>
    <message>
        <source>对象列表</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>未组合，对象未做任何更改。</source>
        <translation>Não combinado; os objetos não foram alterados.</translation>
    </message>
    <message>
        <source>未拆分，对象未做任何更改。</source>
        <translation>Não dividido; o objeto não foi alterado.</translation>
    </message>
</context>
<context>
    <name>ObjPrivatePropertyBar</name>
    <message>
        <source>圆角矩形属性</source>
        <translation>Retângulo arredondado</translation>
    </message>
    <message>
        <source>文本属性</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>二维码属性</source>
        <translation>Código 2D</translation>
    </message>
    <message>
        <source>条形码属性</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>图片属性</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>延时器属性</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>彩图属性</source>
        <translation>Imagem colorida</translation>
    </message>
    <message>
        <source>无法生成码: %1</source>
        <translation>Não é possível gerar o código: %1</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>二维码内容</source>
        <translation>Conteúdo do código 2D</translation>
    </message>
    <message>
        <source>条形码内容</source>
        <translation>Conteúdo do código de barras</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>单线</source>
        <translation>Linha simples</translation>
    </message>
    <message>
        <source>双线</source>
        <translation>Linha dupla</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Alinhar</translation>
    </message>
    <message>
        <source>向左对齐</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>居中对齐</source>
        <translation>Centralizar</translation>
    </message>
    <message>
        <source>向右对齐</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Espaçamento</translation>
    </message>
    <message>
        <source>行距</source>
        <translation>Entrelinha</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>等宽</source>
        <translation>Monoespaçada</translation>
    </message>
    <message>
        <source>禁用</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>弧形文字</source>
        <translation>Texto em arco</translation>
    </message>
    <message>
        <source>文字逆向</source>
        <translation>Texto invertido</translation>
    </message>
    <message>
        <source>圆弧半径(mm)</source>
        <translation>Raio do arco (mm)</translation>
    </message>
    <message>
        <source>圆弧版本</source>
        <translation>Estilo do arco</translation>
    </message>
    <message>
        <source>起始角度</source>
        <translation>Ângulo inicial</translation>
    </message>
    <message>
        <source>角度范围</source>
        <translation>Faixa de ângulo</translation>
    </message>
    <message>
        <source>文字内容</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>使能变量文本</source>
        <translation>Texto variável</translation>
    </message>
    <message>
        <source>圆角属性</source>
        <translation>Cantos</translation>
    </message>
    <message>
        <source>圆角程度</source>
        <translation>Raio do canto</translation>
    </message>
    <message>
        <source>图像处理</source>
        <translation>Processamento de imagem</translation>
    </message>
    <message>
        <source>图像反色</source>
        <translation>Inverter imagem</translation>
    </message>
    <message>
        <source>PNG透明区域不处理</source>
        <translation>Ignorar transparência do PNG</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>明亮度</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Preenchimento</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Tipo de preenchimento</translation>
    </message>
    <message>
        <source>平面浮雕</source>
        <translation>Relevo plano</translation>
    </message>
    <message>
        <source>分层</source>
        <translation>Camadas</translation>
    </message>
    <message>
        <source>分层数</source>
        <translation>Nº de camadas</translation>
    </message>
    <message>
        <source>步进深度(mm)</source>
        <translation>Profundidade do passo (mm)</translation>
    </message>
    <message>
        <source>步进填充角度</source>
        <translation>Ângulo de hachura por passo</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>Passadas por camada</translation>
    </message>
    <message>
        <source>图片转矢量图</source>
        <translation>Imagem para vetor</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>图像黑白反转</source>
        <translation>Inverter preto e branco</translation>
    </message>
    <message>
        <source>两端留白(mm)</source>
        <translation>Zona de silêncio (mm)</translation>
    </message>
    <message>
        <source>左右边框(mm)</source>
        <translation>Margem esq./dir. (mm)</translation>
    </message>
    <message>
        <source>上下边框(mm)</source>
        <translation>Margem sup./inf. (mm)</translation>
    </message>
    <message>
        <source>显示文本</source>
        <translation>Mostrar texto</translation>
    </message>
    <message>
        <source>字体类型</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>字高(mm)</source>
        <translation>Altura (mm)</translation>
    </message>
    <message>
        <source>字宽系数(mm)</source>
        <translation>Fator de largura (mm)</translation>
    </message>
    <message>
        <source>间距(mm)</source>
        <translation>Espaço (mm)</translation>
    </message>
    <message>
        <source>X方向偏移</source>
        <translation>Deslocamento X</translation>
    </message>
    <message>
        <source>Y方向偏移</source>
        <translation>Deslocamento Y</translation>
    </message>
    <message>
        <source>GS1编码</source>
        <translation>GS1</translation>
    </message>
    <message>
        <source>等待时间</source>
        <translation>Tempo de espera</translation>
    </message>
    <message>
        <source>颜色合并程度</source>
        <translation>Fusão de cores</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>竖向扫描</source>
        <translation>Varredura vertical</translation>
    </message>
    <message>
        <source>横向扫描</source>
        <translation>Varredura horizontal</translation>
    </message>
    <message>
        <source>根据颜色相似度合并轮廓,值越大，合并程度越高</source>
        <translation>Une contornos por semelhança de cor; quanto maior o valor, mais eles são unidos</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>图片中没有可转换的轮廓</source>
        <translation>A imagem não contém contornos que possam ser convertidos</translation>
    </message>
    <message>
        <source>网点(jarvis)</source>
        <translation>Retícula (Jarvis)</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Tons de cinza</translation>
    </message>
    <message>
        <source>网点(Atkinson)</source>
        <translation>Retícula (Atkinson)</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Preto e branco</translation>
    </message>
    <message>
        <source>网点(Floyd)</source>
        <translation>Retícula (Floyd)</translation>
    </message>
    <message>
        <source>网点(Stucki)</source>
        <translation>Retícula (Stucki)</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Hachura unidirecional</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Hachura bidirecional</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Hachura em zigue-zague</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Hachura bidirecional otimizada</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Hachura em zigue-zague otimizada</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>步进深度 %1 mm 无法换算为Z轴脉冲：设备的丝杆导程($M201)或每圈脉冲数($M207)未知，请先连接设备。</source>
        <translation>A profundidade do passo de %1 mm não pode ser convertida em pulsos do eixo Z: o passo do fuso ($M201) ou os pulsos por volta ($M207) do dispositivo são desconhecidos. Conecte o dispositivo primeiro.</translation>
    </message>
    <message>
        <source>圆弧半径</source>
        <translation>Raio do arco</translation>
    </message>
    <message>
        <source>左右边框</source>
        <translation>Borda esquerda/direita</translation>
    </message>
    <message>
        <source>上下边框</source>
        <translation>Borda superior/inferior</translation>
    </message>
    <message>
        <source>字高</source>
        <translation>Altura dos caracteres</translation>
    </message>
    <message>
        <source>步进深度</source>
        <translation>Profundidade do passo</translation>
    </message>
    <message>
        <source>字高以 %1 mm 为单位，请输入 %1 mm 的整数倍。</source>
        <translation>A altura dos caracteres é definida em passos de %1 mm; insira um múltiplo inteiro de %1 mm.</translation>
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
        <translation>Posição X</translation>
    </message>
    <message>
        <source>Y位置</source>
        <translation>Posição Y</translation>
    </message>
    <message>
        <source>锁定宽高比</source>
        <translation>Travar proporção</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotação</translation>
    </message>
    <message>
        <source>步进深度：</source>
        <translation>Profundidade do passo:</translation>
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
        <translation>Outros dispositivos</translation>
    </message>
    <message>
        <source>安全门</source>
        <translation>Porta de segurança</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>蜂鸣器</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>风扇</source>
        <translation>Ventilador</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Luz auxiliar</translation>
    </message>
    <message>
        <source>测试灯光</source>
        <translation>Testar luzes</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Ligado</translation>
    </message>
</context>
<context>
    <name>OutlineParamWidget</name>
    <message>
        <source>轮廓</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>方角</source>
        <translation>Cantos retos</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Cantos arredondados</translation>
    </message>
    <message>
        <source>直角</source>
        <translation>Ângulo reto</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Para dentro</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Para fora</translation>
    </message>
    <message>
        <source>外双</source>
        <translation>Dupla externa</translation>
    </message>
    <message>
        <source>内双</source>
        <translation>Dupla interna</translation>
    </message>
    <message>
        <source>边框偏移大小</source>
        <translation>Deslocamento da moldura</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>内外框距离</source>
        <translation>Distância entre molduras</translation>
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
        <source>%1：向内偏移 %2 mm 后对象不剩任何部分，没有可生成的轮廓。请减小偏移距离。</source>
        <translation>%1: um deslocamento para dentro de %2 mm não deixa nada do objeto, não há contorno a gerar. Reduza o deslocamento.</translation>
    </message>
    <message>
        <source>无法为所选对象生成轮廓。</source>
        <translation>Não é possível gerar um contorno para o objeto selecionado.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>PluseFreqSetDialog</name>
    <message>
        <source>序号</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Largura de pulso (ns)</translation>
    </message>
    <message>
        <source>降功率频率/kHz</source>
        <translation>Frequência de redução de potência/kHz</translation>
    </message>
    <message>
        <source>最大频率/kHz</source>
        <translation>Frequência máxima/kHz</translation>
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
        <source>修改参数</source>
        <translation>Alterar parâmetros</translation>
    </message>
    <message>
        <source>添加参数</source>
        <translation>Adicionar parâmetros</translation>
    </message>
    <message>
        <source>请输入脉宽值</source>
        <translation>Digite a largura de pulso</translation>
    </message>
    <message>
        <source>请输入降功率频率</source>
        <translation>Digite a frequência de redução de potência</translation>
    </message>
    <message>
        <source>请输入最大频率</source>
        <translation>Digite a frequência máxima</translation>
    </message>
    <message>
        <source>降功率频率不能大于最大频率</source>
        <translation>A frequência de redução não pode exceder a frequência máxima</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Largura de pulso</translation>
    </message>
    <message>
        <source>降功率频率</source>
        <translation>Frequência de redução de potência</translation>
    </message>
    <message>
        <source>最大频率</source>
        <translation>Frequência máxima</translation>
    </message>
    <message>
        <source>最大频率 %1 kHz 无法保存：控制器只存储 10 kHz 的整数倍。</source>
        <translation>Uma frequência máxima de %1 kHz não pode ser guardada: o controlador só guarda múltiplos inteiros de 10 kHz.</translation>
    </message>
</context>
<context>
    <name>PluseFrequencyMap</name>
    <message>
        <source>添加</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>脉宽频率参数表</source>
        <translation>Tabela de largura de pulso e frequência</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Largura de pulso (ns)</translation>
    </message>
    <message>
        <source>降功率频率/kHz</source>
        <translation>Frequência de redução de potência/kHz</translation>
    </message>
    <message>
        <source>最大频率/kHz</source>
        <translation>Frequência máxima/kHz</translation>
    </message>
    <message>
        <source>最多只有30组参数</source>
        <translation>No máximo 30 linhas de parâmetros</translation>
    </message>
    <message>
        <source>请先选中要修改的行</source>
        <translation>Escolha primeiro a linha a alterar</translation>
    </message>
    <message>
        <source>连续模式</source>
        <translation>Modo contínuo</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Falha ao salvar</translation>
    </message>
</context>
<context>
    <name>PortWidget</name>
    <message>
        <source>无</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>开始加工</source>
        <translation>Iniciar marcação</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>开始+停止</source>
        <translation>Iniciar+parar</translation>
    </message>
    <message>
        <source>走边框</source>
        <translation>Traçar moldura</translation>
    </message>
    <message>
        <source>走边框+开始加工</source>
        <translation>Traçar moldura+iniciar marcação</translation>
    </message>
    <message>
        <source>WiFi功能切换</source>
        <translation>Alternar WiFi</translation>
    </message>
    <message>
        <source>上升</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>下降</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Foco automático</translation>
    </message>
    <message>
        <source>安全门</source>
        <translation>Porta de segurança</translation>
    </message>
    <message>
        <source>场镜检测0</source>
        <translation>Sensor da lente 0</translation>
    </message>
    <message>
        <source>场镜检测1</source>
        <translation>Sensor da lente 1</translation>
    </message>
    <message>
        <source>安全门自复位</source>
        <translation>Autorreset da porta de segurança</translation>
    </message>
    <message>
        <source>软件就绪</source>
        <translation>Software pronto</translation>
    </message>
    <message>
        <source>加工状态</source>
        <translation>Estado da marcação</translation>
    </message>
    <message>
        <source>故障状态</source>
        <translation>Estado de falha</translation>
    </message>
    <message>
        <source>安全门屏蔽</source>
        <translation>Ignorar porta de segurança</translation>
    </message>
    <message>
        <source>安全门互锁信号</source>
        <translation>Intertravamento da porta de segurança</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>IO信号</source>
        <translation>Sinal de E/S</translation>
    </message>
    <message>
        <source>状态灯</source>
        <translation>Lâmpada de status</translation>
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
        <source>输入信号</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>反相</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>输出信号</source>
        <translation>Saídas</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>Iniciando</translation>
    </message>
    <message>
        <source>空闲</source>
        <translation>Ocioso</translation>
    </message>
    <message>
        <source>数据解析</source>
        <translation>Lendo dados</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>加工</source>
        <translation>Marcação</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>休眠</source>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Atualizando</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>灯光</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>闪烁间隔（ms）</source>
        <translation>Intervalo de piscar (ms)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Falha ao salvar</translation>
    </message>
</context>
<context>
    <name>PowerMapping</name>
    <message>
        <source>功率映射</source>
        <translation>Mapeamento de potência</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potência (%)</translation>
    </message>
    <message>
        <source>实际比例(%)</source>
        <translation>Proporção real (%)</translation>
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
        <source>保存失败</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>功率 %1% 的实际比例</source>
        <translation>Proporção real a %1% de potência</translation>
    </message>
</context>
<context>
    <name>ProjectOpening</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>无法打开工程 %1：%2</source>
        <translation>Não é possível abrir o projeto %1: %2</translation>
    </message>
    <message>
        <source>……共%1个对象</source>
        <translation>… %1 objetos no total</translation>
    </message>
    <message>
        <source>第%1个对象：%2</source>
        <translation>Objeto %1: %2</translation>
    </message>
    <message>
        <source>工程 %1 中找不到以下对象的源文件，这些对象不显示，也不能标刻或预览：</source>
        <translation>O projeto %1 não contém os arquivos de origem dos seguintes objetos; esses objetos não são exibidos e não podem ser marcados nem visualizados:</translation>
    </message>
    <message>
        <source>这些对象仍保留在工程中，保存时会一并保存。请重新导入这些文件，或删除这些对象。</source>
        <translation>Esses objetos permanecem no projeto e são salvos com ele. Importe esses arquivos novamente ou exclua esses objetos.</translation>
    </message>
</context>
<context>
    <name>ProjectSaving</name>
    <message>
        <source>另存为</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>文件 %1 已存在。是否替换？</source>
        <translation>O arquivo %1 já existe. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>工程文件 %1 在打开或上次保存之后已被其他程序修改。保存将覆盖那些修改。是否仍然保存？</source>
        <translation>O arquivo de projeto %1 foi alterado por outro programa depois de aberto ou salvo pela última vez. Salvar substituirá essas alterações. Salvar mesmo assim?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>工程保存失败</source>
        <translation>Não foi possível salvar o projeto</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>导出当天日志</source>
        <translation>Exportar log de hoje</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
</context>
<context>
    <name>Quick3DOperationBar</name>
    <message>
        <source>保存当前项目</source>
        <translation>Salvar projeto atual</translation>
    </message>
    <message>
        <source>将当前项目另存为新文件</source>
        <translation>Salvar projeto atual como novo arquivo</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>切换到正常渲染模式</source>
        <translation>Renderização normal</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>仅显示模型外框</source>
        <translation>Mostrar só o contorno do modelo</translation>
    </message>
    <message>
        <source>点云</source>
        <translation>Nuvem de pontos</translation>
    </message>
    <message>
        <source>切换到点云显示模式</source>
        <translation>Mostrar como nuvem de pontos</translation>
    </message>
    <message>
        <source>切换到后视图</source>
        <translation>Vista traseira</translation>
    </message>
    <message>
        <source>切换到前视图</source>
        <translation>Vista frontal</translation>
    </message>
    <message>
        <source>切换到左视图</source>
        <translation>Vista esquerda</translation>
    </message>
    <message>
        <source>切换到右视图</source>
        <translation>Vista direita</translation>
    </message>
    <message>
        <source>切换到上视图</source>
        <translation>Vista superior</translation>
    </message>
    <message>
        <source>切换到底视图</source>
        <translation>Vista inferior</translation>
    </message>
    <message>
        <source>显示/隐藏网格</source>
        <translation>Mostrar/ocultar grade</translation>
    </message>
    <message>
        <source>进入移动模式</source>
        <translation>Modo mover</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>步距</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotação</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ângulo</translation>
    </message>
</context>
<context>
    <name>Relief3D</name>
    <message>
        <source>3D浮雕</source>
        <translation>Relevo 3D</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Hachura unidirecional</translation>
    </message>
    <message>
        <source>图片文件 (*.jpg *.jpeg *.png *.bmp *.tiff *.dxf *.cad *.svg *.plt)</source>
        <translation>Arquivos de imagem (*.jpg *.jpeg *.png *.bmp *.tiff *.dxf *.cad *.svg *.plt)</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.obj *.glb *.ply)</source>
        <translation>Arquivos de modelo 3D (*.stl *.obj *.glb *.ply)</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>打开浮雕文件</source>
        <translation>Abrir arquivo de relevo</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>不支持的文件格式：%1</source>
        <translation>Formato de arquivo não suportado: %1</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>无法保存工程文件：%1</source>
        <translation>Não é possível salvar o arquivo de projeto: %1</translation>
    </message>
    <message>
        <source>另存为浮雕工程</source>
        <translation>Salvar projeto de relevo como</translation>
    </message>
    <message>
        <source>浮雕工程文件 (*.reliefproj)</source>
        <translation>Arquivos de projeto de relevo (*.reliefproj)</translation>
    </message>
    <message>
        <source>打开浮雕工程</source>
        <translation>Abrir projeto de relevo</translation>
    </message>
    <message>
        <source>无法打开工程文件：%1</source>
        <translation>Não é possível abrir o arquivo de projeto: %1</translation>
    </message>
    <message>
        <source>工程文件格式错误</source>
        <translation>O arquivo de projeto está em formato incorreto</translation>
    </message>
    <message>
        <source>浮雕文件不存在：
%1

是否继续加载工程？（参数将保留，但无法显示模型/图片）</source>
        <translation>O arquivo de relevo não existe:
%1

Carregar o projeto mesmo assim? (Os parâmetros são mantidos, mas o modelo ou a imagem não pode ser exibido)</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Fibra</translation>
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
        <translation>Luz azul</translation>
    </message>
    <message>
        <source>CO2(二氧化碳)</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>外部光源</source>
        <translation>Fonte externa</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Falha ao enviar os dados</translation>
    </message>
    <message>
        <source>请先检查设备连接!</source>
        <translation>Verifique primeiro a conexão do dispositivo!</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Gerando dados do laser</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Enviando dados do laser</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Conectando à rede, aguarde...</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Rede reconectada; tente novamente</translation>
    </message>
    <message>
        <source>正在标刻...</source>
        <translation>Marcando...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Pré-visualizando</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>浮雕工程：</source>
        <translation>Projeto de relevo:</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>浮雕文件：</source>
        <translation>Arquivo de relevo:</translation>
    </message>
    <message>
        <source>纹理图像</source>
        <translation>Imagem de textura</translation>
    </message>
    <message>
        <source>移动z轴(mm)</source>
        <translation>Mover eixo Z (mm)</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>对象属性</source>
        <translation>Propriedades do objeto</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Fonte laser</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Tons de cinza</translation>
    </message>
    <message>
        <source>层数</source>
        <translation>Camadas</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Tipo de preenchimento</translation>
    </message>
    <message>
        <source>图像宽度(mm)</source>
        <translation>Largura da imagem (mm)</translation>
    </message>
    <message>
        <source>图像高度(mm)</source>
        <translation>Altura da imagem (mm)</translation>
    </message>
    <message>
        <source>步进深度(mm)</source>
        <translation>Profundidade do passo (mm)</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>Passadas por camada</translation>
    </message>
    <message>
        <source>步进填充角度</source>
        <translation>Ângulo de hachura por passo</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Moldura</translation>
    </message>
    <message>
        <source>上下边距(mm)</source>
        <translation>Margem sup./inf. (mm)</translation>
    </message>
    <message>
        <source>左右边距(mm)</source>
        <translation>Margem esq./dir. (mm)</translation>
    </message>
    <message>
        <source>标刻参数</source>
        <translation>Parâmetros de marcação</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequência (kHz)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potência (%)</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Velocidade (mm/s)</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Largura de pulso</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>模型缩放倍数</source>
        <translation>Escala do modelo</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Pré-visualizar</translation>
    </message>
    <message>
        <source>标刻</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>对焦</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>模型最长边 %1 mm，已按比例 %2 缩放到 %3 mm；如需原尺寸，请把模型比例改为 1</source>
        <translation>O lado mais longo do modelo (%1 mm) foi escalado por %2 para %3 mm; para o tamanho original defina a escala do modelo como 1</translation>
    </message>
    <message>
        <source>请先加载模型或图像</source>
        <translation>Carregue primeiro um modelo ou uma imagem</translation>
    </message>
    <message>
        <source>请先加载图像</source>
        <translation>Carregue primeiro uma imagem</translation>
    </message>
    <message>
        <source>数据生成失败</source>
        <translation>Falha ao gerar os dados</translation>
    </message>
    <message>
        <source>（控制器未上报Z轴最小、最大坐标 $M210/$M211，按 %1 mm 计）</source>
        <translation> (o controlador não informa as coordenadas mínima e máxima do eixo Z $M210/$M211; assume-se %1 mm)</translation>
    </message>
    <message>
        <source>%1 为 %2，但控制器未上报Z轴导程或每转脉冲数（%3），无法换算为Z轴的移动</source>
        <translation>%1 é %2, mas o controlador não informa o passo do eixo Z nem os pulsos por volta (%3); não é possível convertê-lo em movimento do eixo Z</translation>
    </message>
    <message>
        <source>%1 为 %2：%3 次层间下降共 %4 mm，超过Z轴行程 %5 mm</source>
        <translation>%1 é %2: %3 descidas entre camadas somam %4 mm, mais que o curso do eixo Z de %5 mm</translation>
    </message>
    <message>
        <source>无法保存浮雕快照 %1</source>
        <translation>Não foi possível salvar o instantâneo do relevo %1</translation>
    </message>
    <message>
        <source>无法打开图片 %1：%2</source>
        <translation>Não foi possível abrir a imagem %1: %2</translation>
    </message>
    <message>
        <source>未能生成模型的浮雕图像：%1</source>
        <translation>Não foi possível criar a imagem de relevo do modelo: %1</translation>
    </message>
    <message>
        <source>无法读取图片 %1：%2</source>
        <translation>Não foi possível ler a imagem %1: %2</translation>
    </message>
    <message>
        <source>%1：控制器的脉宽表中没有 %2 ns（可选：%3 ns）</source>
        <translation>%1: a tabela de larguras de pulso do controlador não tem %2 ns (disponíveis: %3 ns)</translation>
    </message>
    <message>
        <source>%1为 %2、%3为 %4 mm、%5为 %6 时，Z轴共下降 %7 mm（%8 次层间下降），超过Z轴行程 %9 mm</source>
        <translation>Com %1 %2, %3 %4 mm e %5 %6 o eixo Z desce %7 mm no total (%8 descidas entre camadas), mais que o seu curso de %9 mm</translation>
    </message>
    <message>
        <source>（该图片的灰度范围实际分为 %1 层）</source>
        <translation> (a gama de cinzentos desta imagem dá na realidade %1 camadas)</translation>
    </message>
</context>
<context>
    <name>RollerAxis</name>
    <message>
        <source>滚轴</source>
        <translation>Rolo</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Sentido de movimento</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Reverter</translation>
    </message>
    <message>
        <source>电机摆向</source>
        <translation>Sentido do motor</translation>
    </message>
    <message>
        <source>横着放</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>竖着放</source>
        <translation>Retrato</translation>
    </message>
</context>
<context>
    <name>ShortcutToolbar</name>
    <message>
        <source>新建</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salvar como</translation>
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
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centralizar</translation>
    </message>
    <message>
        <source>群组</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>解散</source>
        <translation>Desagrupar</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>分离</source>
        <translation>Separar</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Alinhar</translation>
    </message>
    <message>
        <source>垂直分布</source>
        <translation>Distribuir V</translation>
    </message>
    <message>
        <source>水平分布</source>
        <translation>Distribuir H</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Espelhar</translation>
    </message>
    <message>
        <source>手动更新</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>裁剪图像</source>
        <translation>Recortar imagem</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>水平中心对齐</source>
        <translation>Alinhar centros horizontais</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>上对齐</source>
        <translation>Alinhar em cima</translation>
    </message>
    <message>
        <source>垂直中心对齐</source>
        <translation>Alinhar centros verticais</translation>
    </message>
    <message>
        <source>下对齐</source>
        <translation>Alinhar embaixo</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Espelhar horizontalmente</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Espelhar verticalmente</translation>
    </message>
    <message>
        <source>垂直间距分布</source>
        <translation>Distribuir espaços verticais</translation>
    </message>
    <message>
        <source>垂直中心分布</source>
        <translation>Distribuir centros verticais</translation>
    </message>
    <message>
        <source>水平间距分布</source>
        <translation>Distribuir espaços horizontais</translation>
    </message>
    <message>
        <source>水平中心分布</source>
        <translation>Distribuir centros horizontais</translation>
    </message>
    <message>
        <source>打开工程</source>
        <translation>Abrir projeto</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>工程已成功打开</source>
        <translation>Projeto aberto</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>无法打开工程文件</source>
        <translation>Não é possível abrir o arquivo de projeto</translation>
    </message>
</context>
<context>
    <name>SpotResultWindow</name>
    <message>
        <source>红蓝光点检测结果</source>
        <translation>Resultado da detecção dos pontos vermelho e azul</translation>
    </message>
    <message>
        <source>注：图像已缩放以适应屏幕显示</source>
        <translation>Obs.: a imagem foi reduzida para caber na tela</translation>
    </message>
    <message>
        <source>红蓝点间距: %1 像素</source>
        <translation>Distância entre os pontos vermelho e azul: %1 pixels</translation>
    </message>
</context>
<context>
    <name>SystemSettingWidget</name>
    <message>
        <source>打码完成后自动更新数据</source>
        <translation>Atualizar dados após cada marcação</translation>
    </message>
    <message>
        <source>自动发送数据</source>
        <translation>Enviar dados automaticamente</translation>
    </message>
    <message>
        <source>发送数据后不自动打标</source>
        <translation>Não marcar automaticamente após enviar</translation>
    </message>
    <message>
        <source>红光连续模式</source>
        <translation>Luz vermelha contínua</translation>
    </message>
    <message>
        <source>旋转轴预览单线模式</source>
        <translation>Pré-visualização do eixo rotativo em linha simples</translation>
    </message>
    <message>
        <source>显示轮廓</source>
        <translation>Mostrar contornos</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Mostrar grade</translation>
    </message>
    <message>
        <source>显示辅助线</source>
        <translation>Mostrar guias</translation>
    </message>
    <message>
        <source>关闭自动弹出对象属性框</source>
        <translation>Não abrir as propriedades do objeto automaticamente</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Configurações do sistema</translation>
    </message>
</context>
<context>
    <name>TextElementsWidget</name>
    <message>
        <source>年</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>时</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>开始打码重置流水号数</source>
        <translation>Reiniciar número de série ao começar</translation>
    </message>
    <message>
        <source>最小序号</source>
        <translation>Número mínimo</translation>
    </message>
    <message>
        <source>最大序号</source>
        <translation>Número máximo</translation>
    </message>
    <message>
        <source>当前序号</source>
        <translation>Número atual</translation>
    </message>
    <message>
        <source>序号步进</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>序号位数</source>
        <translation>Dígitos</translation>
    </message>
    <message>
        <source>补位序号</source>
        <translation>Completar com zeros</translation>
    </message>
    <message>
        <source>序号打印次数</source>
        <translation>Marcações por número</translation>
    </message>
    <message>
        <source>当前流水号数</source>
        <translation>Contagem serial atual</translation>
    </message>
    <message>
        <source>序号转化为进制</source>
        <translation>Base numérica</translation>
    </message>
    <message>
        <source>将前置0去除(0043-&gt;43)</source>
        <translation>Remover zeros à esquerda (0043-&gt;43)</translation>
    </message>
    <message>
        <source>达到最小或最大后自动循环</source>
        <translation>Recomeçar ao atingir o mínimo ou o máximo</translation>
    </message>
    <message>
        <source>开启切刀信号输出(打标完成后将启动输出，信号输出时长和延时输出时间可在IO页面配置)</source>
        <translation>Saída de sinal do cortador (após a marcação; duração e atraso são definidos na página de E/S)</translation>
    </message>
    <message>
        <source>每隔几个输出一次</source>
        <translation>Saída a cada n</translation>
    </message>
    <message>
        <source>提前输出几个</source>
        <translation>Saída n antes</translation>
    </message>
    <message>
        <source>延后输出几个</source>
        <translation>Saída n depois</translation>
    </message>
    <message>
        <source>结束系列号提前：</source>
        <translation>Encerrar série antes:</translation>
    </message>
    <message>
        <source>比如：隔5提前一个，将在第4,9,14...输出信号；隔5延后 1个，将在第6,11,16...输出信号</source>
        <translation>Exemplo: a cada 5, um antes gera o sinal em 4, 9, 14...; a cada 5, um depois gera em 6, 11, 16...</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>分隔符</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>现有格式列表</source>
        <translation>Formatos</translation>
    </message>
    <message>
        <source>年-偏移</source>
        <translation>Ano - deslocamento</translation>
    </message>
    <message>
        <source>月-偏移</source>
        <translation>Mês - deslocamento</translation>
    </message>
    <message>
        <source>日-偏移</source>
        <translation>Dia - deslocamento</translation>
    </message>
    <message>
        <source>小时-偏移</source>
        <translation>Hora - deslocamento</translation>
    </message>
    <message>
        <source>分钟-偏移</source>
        <translation>Minuto - deslocamento</translation>
    </message>
    <message>
        <source>秒-偏移</source>
        <translation>Segundo - deslocamento</translation>
    </message>
    <message>
        <source>使用自定义映射表</source>
        <translation>Usar tabela de mapeamento própria</translation>
    </message>
    <message>
        <source>设置自定义对应映射表</source>
        <translation>Definir tabela de mapeamento personalizada</translation>
    </message>
    <message>
        <source>以生产当天日期(可变)</source>
        <translation>Data de produção (variável)</translation>
    </message>
    <message>
        <source>以设置当前日期(不变)</source>
        <translation>Data definida agora (fixa)</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>自定义日期</source>
        <translation>Data personalizada</translation>
    </message>
    <message>
        <source>启用循环</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>文件路径:</source>
        <translation>Caminho do arquivo:</translation>
    </message>
    <message>
        <source>当前行</source>
        <translation>Linha atual</translation>
    </message>
    <message>
        <source>从第0行开始</source>
        <translation>Começar na linha 0</translation>
    </message>
    <message>
        <source>当前列</source>
        <translation>Coluna atual</translation>
    </message>
    <message>
        <source>从第0列开始</source>
        <translation>Começar na coluna 0</translation>
    </message>
    <message>
        <source>开始打码重置</source>
        <translation>Reiniciar ao começar</translation>
    </message>
    <message>
        <source>重复次数</source>
        <translation>Repetições</translation>
    </message>
    <message>
        <source>当前重复</source>
        <translation>Repetição atual</translation>
    </message>
    <message>
        <source>内容：</source>
        <translation>Conteúdo:</translation>
    </message>
    <message>
        <source>目前行</source>
        <translation>Linha atual</translation>
    </message>
    <message>
        <source>索引</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Texto fixo</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>网络通讯</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>确定(O)</source>
        <translation>OK (O)</translation>
    </message>
    <message>
        <source>取消(C)</source>
        <translation>Cancelar (C)</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>变量文本</source>
        <translation>Texto variável</translation>
    </message>
    <message>
        <source>请先打开一个数据文件。</source>
        <translation>Abra primeiro um arquivo de dados.</translation>
    </message>
    <message>
        <source>最小序号 %1 大于最大序号 %2</source>
        <translation>O número mínimo %1 é maior que o número máximo %2</translation>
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
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>添加对象</source>
        <translation>Adicionar objeto</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ajuda</translation>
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
        <translation>Preenchimento</translation>
    </message>
    <message>
        <source>系统参数</source>
        <translation>Parâmetros do sistema</translation>
    </message>
    <message>
        <source>显隐对象列表栏</source>
        <translation>Mostrar/ocultar lista de objetos</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Ordem</translation>
    </message>
    <message>
        <source>窗口缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>平移</source>
        <translation>Panorâmica</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Colar</translation>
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
        <source>分离对象</source>
        <translation>Separar objeto</translation>
    </message>
    <message>
        <source>群组</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>分离群组</source>
        <translation>Desagrupar</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>原始大小</source>
        <translation>Tamanho original</translation>
    </message>
    <message>
        <source>显示标尺</source>
        <translation>Mostrar régua</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Mostrar grade</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polilinha</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Retângulo arredondado</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Texto fixo</translation>
    </message>
    <message>
        <source>位图</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>矢量图</source>
        <translation>Imagem vetorial</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Código 2D</translation>
    </message>
    <message>
        <source>组合对象</source>
        <translation>Combinar objetos</translation>
    </message>
    <message>
        <source>矩阵</source>
        <translation>Matriz</translation>
    </message>
    <message>
        <source>对齐方式</source>
        <translation>Alinhamento</translation>
    </message>
    <message>
        <source>网络通讯</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>串口通信</source>
        <translation>Porta serial</translation>
    </message>
    <message>
        <source>喷码参数</source>
        <translation>Parâmetros de marcação</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Configurações do sistema</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Restaurar padrões de fábrica</translation>
    </message>
    <message>
        <source>功率映射</source>
        <translation>Mapeamento de potência</translation>
    </message>
    <message>
        <source>CO2-预电离</source>
        <translation>CO2 - pré-ionização</translation>
    </message>
    <message>
        <source>YAG-信号反向，PWM反向</source>
        <translation>YAG - sinal invertido, PWM invertido</translation>
    </message>
    <message>
        <source>FIBER,激光器报警引脚配置</source>
        <translation>FIBER - pinos de alarme do laser</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinês</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>葡萄牙</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>西班牙</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>sda</source>
        <translation>sda</translation>
    </message>
    <message>
        <source>显示辅助线</source>
        <translation>Mostrar guias</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>升级固件</source>
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>设备配置</source>
        <translation>Configurações do dispositivo</translation>
    </message>
    <message>
        <source>矫正</source>
        <translation>Correção</translation>
    </message>
    <message>
        <source>激光器</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>材料测试</source>
        <translation>Teste de material</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>材料库</source>
        <translation>Biblioteca de materiais</translation>
    </message>
    <message>
        <source>导出日志</source>
        <translation>Exportar logs</translation>
    </message>
    <message>
        <source>矫正偏移</source>
        <translation>Correção de deslocamento</translation>
    </message>
    <message>
        <source>流水线移动...</source>
        <translation>Esteira em movimento...</translation>
    </message>
    <message>
        <source>标刻设置</source>
        <translation>Marcação</translation>
    </message>
    <message>
        <source>对象列表</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>发送预览数据</source>
        <translation>Enviar dados de pré-visualização</translation>
    </message>
    <message>
        <source>预览(F1)</source>
        <translation>Pré-visualizar (F1)</translation>
    </message>
    <message>
        <source>生成加工数据</source>
        <translation>Gerar dados de trabalho</translation>
    </message>
    <message>
        <source>开始加工(F2)</source>
        <translation>Iniciar (F2)</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>没有对象被选取</source>
        <translation>Nenhum objeto selecionado</translation>
    </message>
    <message>
        <source>坐标</source>
        <translation>Coordenadas</translation>
    </message>
    <message>
        <source>网格:关</source>
        <translation>Grade: desl.</translation>
    </message>
    <message>
        <source>辅助线:关</source>
        <translation>Linha auxiliar: desl.</translation>
    </message>
    <message>
        <source>网格: 开</source>
        <translation>Grade: lig.</translation>
    </message>
    <message>
        <source>网格: 关</source>
        <translation>Grade: desl.</translation>
    </message>
    <message>
        <source>辅助线: 开</source>
        <translation>Linha auxiliar: lig.</translation>
    </message>
    <message>
        <source>辅助线: 关</source>
        <translation>Linha auxiliar: desl.</translation>
    </message>
    <message>
        <source>对象被选取</source>
        <translation>Objeto selecionado</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>语言切换</source>
        <translation>Mudar idioma</translation>
    </message>
    <message>
        <source>确定要切换到 %1 吗？
应用将在重启后使用新语言。</source>
        <translation>Mudar para %1?
O aplicativo usará o novo idioma após reiniciar.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>重启应用</source>
        <translation>Reiniciar o aplicativo</translation>
    </message>
    <message>
        <source>语言设置已保存。请重启应用使更改生效。</source>
        <translation>A configuração de idioma foi salva. Reinicie o aplicativo para aplicá-la.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>O laser não está conectado; verifique e tente novamente!</translation>
    </message>
    <message>
        <source>矫正偏移设置</source>
        <translation>Correção de deslocamento</translation>
    </message>
    <message>
        <source>毫米 (mm)</source>
        <translation>Milímetros (mm)</translation>
    </message>
    <message>
        <source>像素 (px)</source>
        <translation>Pixels (px)</translation>
    </message>
    <message>
        <source>X 方向偏移:</source>
        <translation>Deslocamento X:</translation>
    </message>
    <message>
        <source>Y 方向偏移:</source>
        <translation>Deslocamento Y:</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Unidade:</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>测试图形未发送</source>
        <translation>Padrão de teste não enviado</translation>
    </message>
    <message>
        <source>“%1”未发送：与设备的数据连接已断开，重新连接 4 秒后仍未恢复。
请检查设备的连接后再试。</source>
        <translation>«%1» não foi enviado: a ligação de dados com o dispositivo caiu e não voltou 4 segundos após a reconexão.
Verifique a ligação do dispositivo e tente novamente.</translation>
    </message>
    <message>
        <source>81个圆</source>
        <translation>81 círculos</translation>
    </message>
    <message>
        <source>9个圆</source>
        <translation>9 círculos</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequência (kHz)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>X 方向偏移</source>
        <translation>Deslocamento em X</translation>
    </message>
    <message>
        <source>Y 方向偏移</source>
        <translation>Deslocamento em Y</translation>
    </message>
</context>
<context>
    <name>TopPropertyBar</name>
    <message>
        <source>填充</source>
        <translation>Preenchimento</translation>
    </message>
    <message>
        <source>阵列</source>
        <translation>Matriz</translation>
    </message>
    <message>
        <source>轮廓</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>视觉对焦</source>
        <translation>Foco por visão</translation>
    </message>
    <message>
        <source>检测失败</source>
        <translation>Falha na detecção</translation>
    </message>
    <message>
        <source>未能检测到红蓝光点</source>
        <translation>Não foi possível detectar os pontos de luz vermelho e azul</translation>
    </message>
    <message>
        <source>当前厚度值不能小于0</source>
        <translation>A espessura atual não pode ser menor que 0</translation>
    </message>
    <message>
        <source>没有识别到两个点</source>
        <translation>Os dois pontos não foram reconhecidos</translation>
    </message>
</context>
<context>
    <name>UnsavedProject</name>
    <message>
        <source>保存更改</source>
        <translation>Salvar alterações</translation>
    </message>
    <message>
        <source>当前工程有未保存的更改，是否保存？</source>
        <translation>O projeto atual tem alterações não salvas. Deseja salvá-las?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>UserInfoPopup</name>
    <message>
        <source>账户：</source>
        <translation>Conta:</translation>
    </message>
    <message>
        <source>昵称：</source>
        <translation>Apelido:</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Sair da conta</translation>
    </message>
    <message>
        <source>账户：%1</source>
        <translation>Conta: %1</translation>
    </message>
    <message>
        <source>昵称：%1</source>
        <translation>Apelido: %1</translation>
    </message>
    <message>
        <source>邮箱：%1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Não definido</translation>
    </message>
</context>
<context>
    <name>VarTextDataCache</name>
    <message>
        <source>文件 %1 不存在</source>
        <translation>O arquivo %1 não existe.</translation>
    </message>
    <message>
        <source>文件 %1 不是文本、CSV 或 XLSX 文件</source>
        <translation>O arquivo %1 não é um arquivo de texto, CSV ou XLSX.</translation>
    </message>
    <message>
        <source>无法读取文件 %1：%2</source>
        <translation>Não é possível ler o arquivo %1: %2</translation>
    </message>
</context>
<context>
    <name>VariableTextWidget</name>
    <message>
        <source>增加</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>前移</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>后移</source>
        <translation>Recuar</translation>
    </message>
    <message>
        <source>换行</source>
        <translation>Nova linha</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>阵列</source>
        <translation>Matriz</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>时间:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>固定文本:</source>
        <translation>Texto fixo:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Número de série:</translation>
    </message>
    <message>
        <source>日期:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>文件读取:</source>
        <translation>Do arquivo:</translation>
    </message>
    <message>
        <source>随机码:</source>
        <translation>Código aleatório:</translation>
    </message>
    <message>
        <source>系统变量:</source>
        <translation>Variável do sistema:</translation>
    </message>
    <message>
        <source>跳变:</source>
        <translation>Salto:</translation>
    </message>
    <message>
        <source>网络变量:</source>
        <translation>Variável de rede:</translation>
    </message>
    <message>
        <source>扫描码:</source>
        <translation>Código lido:</translation>
    </message>
    <message>
        <source>TCP变量:</source>
        <translation>Variável TCP:</translation>
    </message>
    <message>
        <source>自定义输入:</source>
        <translation>Entrada personalizada:</translation>
    </message>
    <message>
        <source>HTTP变量:</source>
        <translation>Variável HTTP:</translation>
    </message>
    <message>
        <source>未知类型:</source>
        <translation>Tipo desconhecido:</translation>
    </message>
</context>
<context>
    <name>VisionConfig</name>
    <message>
        <source>视觉配置</source>
        <translation>Configurações de visão</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>图像分辨率</source>
        <translation>Resolução da imagem</translation>
    </message>
    <message>
        <source>相机曝光</source>
        <translation>Exposição da câmera</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Pré-visualizar</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Luz auxiliar</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>测试灯光</source>
        <translation>Testar luzes</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>无可用相机设备</source>
        <translation>Nenhuma câmera disponível</translation>
    </message>
</context>
<context>
    <name>VisualAutoFocus</name>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>红点检测调试窗口</source>
        <translation>Detecção de ponto vermelho (depuração)</translation>
    </message>
</context>
<context>
    <name>WaitForTheLoading</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>WifiConfig</name>
    <message>
        <source>WIFI配置</source>
        <translation>Configurações de WiFi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>AP模式</source>
        <translation>Modo AP</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>SSID和密码不能包含“:”或控制字符</source>
        <translation>O SSID e a senha não podem conter &quot;:&quot; nem caracteres de controle</translation>
    </message>
    <message>
        <source>WiFi配置未发送</source>
        <translation>A configuração de Wi-Fi não foi enviada</translation>
    </message>
    <message>
        <source>未连接控制器，请先连接设备</source>
        <translation>Nenhum controlador conectado. Conecte primeiro um dispositivo</translation>
    </message>
    <message>
        <source>SSID不能为空</source>
        <translation>O SSID não pode estar vazio</translation>
    </message>
</context>
<context>
    <name>ZAxisWidget</name>
    <message>
        <source>Z轴</source>
        <translation>Eixo Z</translation>
    </message>
    <message>
        <source>待机使能</source>
        <translation>Modo de espera</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Sentido de movimento</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Reverter</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>回零使能</source>
        <translation>Retorno à origem</translation>
    </message>
    <message>
        <source>激光测距</source>
        <translation>Medidor de distância a laser</translation>
    </message>
    <message>
        <source>回零反转</source>
        <translation>Inverter retorno à origem</translation>
    </message>
</context>
<context>
    <name>stl3DModelWidget</name>
    <message>
        <source>光纤</source>
        <translation>Fibra</translation>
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
        <translation>Luz azul</translation>
    </message>
    <message>
        <source>CO2(二氧化碳)</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>外部光源</source>
        <translation>Fonte externa</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>3D内雕</source>
        <translation>Gravação 3D subsuperficial</translation>
    </message>
    <message>
        <source>打开3D文件</source>
        <translation>Abrir arquivo 3D</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.obj *.glb *.ply);;所有文件 (*)</source>
        <translation>Arquivos de modelo 3D (*.stl *.obj *.glb *.ply);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>正在提取轮廓</source>
        <translation>Extraindo contornos</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Falha ao enviar os dados</translation>
    </message>
    <message>
        <source>没有提取到轮廓</source>
        <translation>Nenhum contorno extraído</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Gerando dados do laser</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Enviando dados do laser</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Conectando à rede, aguarde...</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Rede reconectada; tente novamente</translation>
    </message>
    <message>
        <source>正在标刻...</source>
        <translation>Marcando...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Pré-visualizando</translation>
    </message>
    <message>
        <source>数据生成失败</source>
        <translation>Falha ao gerar os dados</translation>
    </message>
    <message>
        <source>订单详情</source>
        <translation>Detalhes do pedido</translation>
    </message>
    <message>
        <source>字段</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>订单ID</source>
        <translation>ID do pedido</translation>
    </message>
    <message>
        <source>订单编号</source>
        <translation>Número do pedido</translation>
    </message>
    <message>
        <source>支付用户</source>
        <translation>Pago por</translation>
    </message>
    <message>
        <source>支付状态</source>
        <translation>Status do pagamento</translation>
    </message>
    <message>
        <source>支付方式</source>
        <translation>Forma de pagamento</translation>
    </message>
    <message>
        <source>已上传%1张图片</source>
        <translation>%1 imagens enviadas</translation>
    </message>
    <message>
        <source>已生成%1张图片</source>
        <translation>%1 imagens geradas</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>组%1 → 文件%2 : %3</source>
        <translation>Grupo %1 → arquivo %2: %3</translation>
    </message>
    <message>
        <source>无上传图片</source>
        <translation>Nenhuma imagem enviada</translation>
    </message>
    <message>
        <source>下载当前选中图片</source>
        <translation>Baixar a imagem selecionada</translation>
    </message>
    <message>
        <source>无生成图片</source>
        <translation>Nenhuma imagem gerada</translation>
    </message>
    <message>
        <source>没有可下载的生成图片！</source>
        <translation>Nenhuma imagem gerada para baixar!</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.bmp)</source>
        <translation>Imagens (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>保存图片失败！</source>
        <translation>Não foi possível salvar a imagem!</translation>
    </message>
    <message>
        <source>图片已保存至: %1</source>
        <translation>Imagem salva em: %1</translation>
    </message>
    <message>
        <source>订单列表</source>
        <translation>Lista de pedidos</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>页码:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>每页条数:</source>
        <translation>Por página:</translation>
    </message>
    <message>
        <source>开始时间:</source>
        <translation>Hora de início:</translation>
    </message>
    <message>
        <source>结束时间:</source>
        <translation>Hora de término:</translation>
    </message>
    <message>
        <source>第 %1 页 / %2 条</source>
        <translation>Página %1 / %2 pedidos</translation>
    </message>
    <message>
        <source>支付金额（元）</source>
        <translation>Valor (CNY)</translation>
    </message>
    <message>
        <source>用户ID</source>
        <translation>ID do usuário</translation>
    </message>
    <message>
        <source>更新时间</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>图片转2.5D图像</source>
        <translation>Imagem para imagem 2.5D</translation>
    </message>
    <message>
        <source>3D内雕打标入口</source>
        <translation>Gravação 3D subsuperficial</translation>
    </message>
    <message>
        <source>用户登录</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>请输入登录账号</source>
        <translation>Digite sua conta</translation>
    </message>
    <message>
        <source>请输入登录密码</source>
        <translation>Digite sua senha</translation>
    </message>
    <message>
        <source>记住我</source>
        <translation>Lembrar de mim</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Esqueci a senha</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Sair da conta</translation>
    </message>
    <message>
        <source>用户注册</source>
        <translation>Cadastro</translation>
    </message>
    <message>
        <source>账号：</source>
        <translation>Conta:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>请输入注册账号（唯一）</source>
        <translation>Digite um nome de conta (único)</translation>
    </message>
    <message>
        <source>请输入注册密码</source>
        <translation>Digite uma senha</translation>
    </message>
    <message>
        <source>请确认注册密码</source>
        <translation>Confirme a senha</translation>
    </message>
    <message>
        <source>请输入昵称（可选）</source>
        <translation>Apelido (opcional)</translation>
    </message>
    <message>
        <source>请输入手机号（可选）</source>
        <translation>Telefone (opcional)</translation>
    </message>
    <message>
        <source>注册账号：</source>
        <translation>Conta:</translation>
    </message>
    <message>
        <source>注册密码：</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>Confirmar senha:</translation>
    </message>
    <message>
        <source>用户昵称：</source>
        <translation>Apelido:</translation>
    </message>
    <message>
        <source>手机号码：</source>
        <translation>Telefone:</translation>
    </message>
    <message>
        <source>完成注册</source>
        <translation>Cadastrar</translation>
    </message>
    <message>
        <source>已有账号，登录</source>
        <translation>Já tem conta? Fazer login</translation>
    </message>
    <message>
        <source>订单操作</source>
        <translation>Pedidos</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Escolher imagem</translation>
    </message>
    <message>
        <source>创建订单</source>
        <translation>Criar pedido</translation>
    </message>
    <message>
        <source>获取订单列表</source>
        <translation>Obter lista de pedidos</translation>
    </message>
    <message>
        <source>上传进度：</source>
        <translation>Progresso do envio:</translation>
    </message>
    <message>
        <source>支付二维码+文件下载</source>
        <translation>Código QR de pagamento + download de arquivos</translation>
    </message>
    <message>
        <source>创建订单后自动填充，或手动输入已有订单ID</source>
        <translation>Preenchido após criar um pedido, ou digite o ID de um pedido existente</translation>
    </message>
    <message>
        <source>当前订单ID：</source>
        <translation>ID do pedido atual:</translation>
    </message>
    <message>
        <source>获取微信支付二维码</source>
        <translation>Obter código QR do WeChat Pay</translation>
    </message>
    <message>
        <source>二维码区域</source>
        <translation>Área do código QR</translation>
    </message>
    <message>
        <source>接口调用日志</source>
        <translation>Log de solicitações</translation>
    </message>
    <message>
        <source>弹窗查询：页码=%1 每页=%2 开始=%3 结束=%4</source>
        <translation>Consulta: página=%1 por página=%2 de=%3 até=%4</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>账号、密码不能为空!</source>
        <translation>Conta e senha são obrigatórias!</translation>
    </message>
    <message>
        <source>发起请求：登录，账号：%1</source>
        <translation>Solicitação: login, conta: %1</translation>
    </message>
    <message>
        <source>两次输入的密码不一致!</source>
        <translation>As duas senhas não coincidem!</translation>
    </message>
    <message>
        <source>发起请求：注册，账号：%1</source>
        <translation>Solicitação: cadastro, conta: %1</translation>
    </message>
    <message>
        <source>图片文件 (%1)</source>
        <translation>Arquivos de imagem (%1)</translation>
    </message>
    <message>
        <source>选择的文件不是真实图片，请重新选择!</source>
        <translation>O arquivo escolhido não é uma imagem; escolha outro!</translation>
    </message>
    <message>
        <source>已选择图片：%1</source>
        <translation>Imagem escolhida: %1</translation>
    </message>
    <message>
        <source>发起请求：创建订单，支付金额：%1</source>
        <translation>Solicitação: criar pedido, valor: %1</translation>
    </message>
    <message>
        <source>订单ID不能为空!</source>
        <translation>O ID do pedido está vazio!</translation>
    </message>
    <message>
        <source>发起请求：获取微信支付二维码，订单ID：%1</source>
        <translation>Solicitação: código QR do WeChat Pay, ID do pedido: %1</translation>
    </message>
    <message>
        <source>下载生成图片成功: %1</source>
        <translation>Imagem gerada baixada: %1</translation>
    </message>
    <message>
        <source>接口 [%1] 调用失败：%2</source>
        <translation>A chamada [%1] falhou: %2</translation>
    </message>
    <message>
        <source>=== 注册成功!可使用新账号登录 ===</source>
        <translation>=== Cadastro concluído! Faça login com a nova conta ===</translation>
    </message>
    <message>
        <source>注册成功!请使用新账号登录~</source>
        <translation>Cadastro concluído! Faça login com a nova conta</translation>
    </message>
    <message>
        <source>=== 订单详情获取成功 ===</source>
        <translation>=== Detalhes do pedido recebidos ===</translation>
    </message>
    <message>
        <source>=== 订单列表获取成功，共%1条订单 ===</source>
        <translation>=== Lista de pedidos recebida: %1 pedidos ===</translation>
    </message>
    <message>
        <source>=== 订单列表为空 ===</source>
        <translation>=== A lista de pedidos está vazia ===</translation>
    </message>
    <message>
        <source>=== 微信支付二维码生成成功 ===</source>
        <translation>=== Código QR do WeChat Pay criado ===</translation>
    </message>
    <message>
        <source>=== 登录成功 ===</source>
        <translation>=== Login efetuado ===</translation>
    </message>
    <message>
        <source>登录成功!</source>
        <translation>Login efetuado!</translation>
    </message>
    <message>
        <source>=== 登出成功 ===</source>
        <translation>=== Logout efetuado ===</translation>
    </message>
    <message>
        <source>登出成功!</source>
        <translation>Logout efetuado!</translation>
    </message>
    <message>
        <source>=== 订单创建成功，订单ID：%1 ===</source>
        <translation>=== Pedido criado, ID do pedido: %1 ===</translation>
    </message>
    <message>
        <source>订单创建完成!</source>
        <translation>Pedido criado!</translation>
    </message>
    <message>
        <source>未登录</source>
        <translation>Sessão não iniciada</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>内雕文件：</source>
        <translation>Arquivo subsuperficial:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Fonte laser</translation>
    </message>
    <message>
        <source>纹理图像</source>
        <translation>Imagem de textura</translation>
    </message>
    <message>
        <source>移动z轴(mm)</source>
        <translation>Mover eixo Z (mm)</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>图像转换</source>
        <translation>Conversão de imagem</translation>
    </message>
    <message>
        <source>图片转2.5D图</source>
        <translation>Imagem para 2.5D</translation>
    </message>
    <message>
        <source>标刻完成恢复轴位置</source>
        <translation>Retornar eixo após a marcação</translation>
    </message>
    <message>
        <source>位移XYZ(mm)</source>
        <translation>Deslocar XYZ (mm)</translation>
    </message>
    <message>
        <source>等比缩放</source>
        <translation>Escala uniforme</translation>
    </message>
    <message>
        <source>模型尺寸(mm)</source>
        <translation>Tamanho do modelo (mm)</translation>
    </message>
    <message>
        <source>点云</source>
        <translation>Nuvem de pontos</translation>
    </message>
    <message>
        <source>XY间距(mm)</source>
        <translation>Espaçamento XY (mm)</translation>
    </message>
    <message>
        <source>XY最大间距(mm)</source>
        <translation>Espaçamento XY máx. (mm)</translation>
    </message>
    <message>
        <source>Z间距(mm)</source>
        <translation>Espaçamento Z (mm)</translation>
    </message>
    <message>
        <source>层数</source>
        <translation>Camadas</translation>
    </message>
    <message>
        <source>标刻次数</source>
        <translation>Passadas</translation>
    </message>
    <message>
        <source>折射率：</source>
        <translation>Índice de refração:</translation>
    </message>
    <message>
        <source>水晶</source>
        <translation>Cristal</translation>
    </message>
    <message>
        <source>尺寸XYZ(mm)</source>
        <translation>Tamanho XYZ (mm)</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>隐藏水晶显示</source>
        <translation>Ocultar cristal</translation>
    </message>
    <message>
        <source>标刻</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>轴深度(mm)</source>
        <translation>Profundidade do eixo (mm)</translation>
    </message>
    <message>
        <source>校正深度(mm)</source>
        <translation>Correção de profundidade (mm)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequência (kHz)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potência (%)</translation>
    </message>
    <message>
        <source>打点延时</source>
        <translation>Atraso de ponto</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Pré-visualizar</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>对焦</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>请先检查设备连接!</source>
        <translation>Verifique primeiro a ligação do dispositivo!</translation>
    </message>
    <message>
        <source>控制器未上报Z轴升降参数（%1），无法计算层间移动</source>
        <translation>O controlador não informou os parâmetros de elevação Z (%1); não é possível calcular os movimentos entre camadas</translation>
    </message>
    <message>
        <source>请先加载模型</source>
        <translation>Carregue primeiro um modelo</translation>
    </message>
    <message>
        <source>后视图</source>
        <translation>vista traseira</translation>
    </message>
    <message>
        <source>前视图</source>
        <translation>vista frontal</translation>
    </message>
    <message>
        <source>左视图</source>
        <translation>vista esquerda</translation>
    </message>
    <message>
        <source>右视图</source>
        <translation>vista direita</translation>
    </message>
    <message>
        <source>底视图</source>
        <translation>vista inferior</translation>
    </message>
    <message>
        <source>上视图</source>
        <translation>vista superior</translation>
    </message>
    <message>
        <source>标刻方向：%1</source>
        <translation>Direção de marcação: %1</translation>
    </message>
    <message>
        <source>按拖动后的视角倾斜切片，点击视图按钮恢复正视</source>
        <translation>fatias inclinadas pela vista arrastada; clique num botão de vista para a endireitar</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Falha ao salvar</translation>
    </message>
</context>
</TS>
