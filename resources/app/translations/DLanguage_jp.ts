<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Brenlow</name>
    <message>
        <source>文件不存在：%1</source>
        <translation>ファイルが見つかりません：%1</translation>
    </message>
    <message>
        <source>上传图片格式不支持：%1（仅支持 %2）</source>
        <translation>サポートされていない画像形式です：%1（%2 のみ対応）</translation>
    </message>
    <message>
        <source>文件打开失败：%1，原因：%2</source>
        <translation>ファイル %1 を開けません：%2</translation>
    </message>
    <message>
        <source>网络错误: </source>
        <translation>ネットワークエラー: </translation>
    </message>
    <message>
        <source>JSON解析失败: </source>
        <translation>JSON応答を解析できません: </translation>
    </message>
    <message>
        <source>响应不是JSON对象</source>
        <translation>応答が JSON オブジェクトではありません</translation>
    </message>
    <message>
        <source>服务端未返回错误信息，原始响应：</source>
        <translation>サーバーからエラーメッセージが返されませんでした。元の応答：</translation>
    </message>
    <message>
        <source>token失效，请重新登录</source>
        <translation>セッションの有効期限が切れました。再度ログインしてください</translation>
    </message>
    <message>
        <source>网络错误：</source>
        <translation>ネットワークエラー：</translation>
    </message>
</context>
<context>
    <name>BrenlowText</name>
    <message>
        <source>登录成功</source>
        <translation>ログインしました</translation>
    </message>
    <message>
        <source>注册成功</source>
        <translation>登録しました</translation>
    </message>
    <message>
        <source>Token为空</source>
        <translation>トークンが空です</translation>
    </message>
    <message>
        <source>RSA公钥参数缺失</source>
        <translation>RSA公開鍵のパラメータがありません</translation>
    </message>
    <message>
        <source>查无记录</source>
        <translation>記録が見つかりません</translation>
    </message>
    <message>
        <source>订单创建失败，未返回订单ID</source>
        <translation>注文を作成できませんでした：注文IDが返されませんでした</translation>
    </message>
    <message>
        <source>支付二维码链接无效</source>
        <translation>支払いQRコードのリンクが無効です</translation>
    </message>
    <message>
        <source>token验证失败</source>
        <translation>トークンの検証に失敗しました</translation>
    </message>
    <message>
        <source>RSA公钥未初始化</source>
        <translation>RSA公開鍵が初期化されていません</translation>
    </message>
    <message>
        <source>RSA公钥验证失败</source>
        <translation>RSA公開鍵を検証できませんでした</translation>
    </message>
    <message>
        <source>参数缺失</source>
        <translation>パラメータが不足しています</translation>
    </message>
    <message>
        <source>订单ID缺失</source>
        <translation>注文IDがありません</translation>
    </message>
    <message>
        <source>分页参数不合法</source>
        <translation>ページパラメータが無効です</translation>
    </message>
    <message>
        <source>时间格式错误</source>
        <translation>時刻の形式が正しくありません</translation>
    </message>
    <message>
        <source>支付金额格式非法</source>
        <translation>支払い金額が無効です</translation>
    </message>
    <message>
        <source>未上传图片</source>
        <translation>画像がアップロードされていません</translation>
    </message>
    <message>
        <source>文件数据为空</source>
        <translation>ファイルデータが空です</translation>
    </message>
    <message>
        <source>未找到接口处理器</source>
        <translation>この要求のハンドラーが見つかりません</translation>
    </message>
    <message>
        <source>服务地址未配置</source>
        <translation>サービスアドレスが設定されていません</translation>
    </message>
    <message>
        <source>应用密钥未配置</source>
        <translation>アプリケーションキーが設定されていません</translation>
    </message>
</context>
<context>
    <name>BrenlowWrapper</name>
    <message>
        <source>鉴权模块未初始化或正在初始化中</source>
        <translation>認証モジュールが初期化されていないか、初期化中です</translation>
    </message>
    <message>
        <source>内部解析错误，请检查服务端响应内容解析器</source>
        <translation>内部解析エラー：サーバーの応答を読み取れません</translation>
    </message>
    <message>
        <source>批量下载完成</source>
        <translation>一括ダウンロード完了</translation>
    </message>
    <message>
        <source>订单批量下载中断：%1</source>
        <translation>注文の一括ダウンロードが中断されました：%1</translation>
    </message>
</context>
<context>
    <name>ContourOffset</name>
    <message>
        <source>轮廓或偏移距离超出了裁剪库能处理的范围</source>
        <translation>輪郭またはオフセット距離がクリッピングライブラリで処理できる範囲を超えています</translation>
    </message>
    <message>
        <source>裁剪库无法处理该轮廓：%1</source>
        <translation>クリッピングライブラリで輪郭を処理できません：%1</translation>
    </message>
</context>
<context>
    <name>CropImageCommand</name>
    <message>
        <source>Crop Image</source>
        <translation>画像のトリミング</translation>
    </message>
</context>
<context>
    <name>DataGeneration</name>
    <message>
        <source>第%1个对象（形状编号 %2）的坐标不是有限数值</source>
        <translation>%1 番目のオブジェクト（形状番号 %2）の座標が有限の数値ではありません</translation>
    </message>
    <message>
        <source>3D对象的Z轴行程（%1 × %2 步）超出了一个步进字的范围</source>
        <translation>3Dオブジェクトの Z 軸移動量（%1 × %2 ステップ）が1つのステップワードの範囲を超えています</translation>
    </message>
    <message>
        <source>3D对象有 %1 个层间距值，但有 %2 个层间步进</source>
        <translation>3Dオブジェクトの層間隔の値は %1 個ですが、層間ステップは %2 個あります</translation>
    </message>
    <message>
        <source>3D对象第 %1 个层间距处的深度不是有限数值</source>
        <translation>3Dオブジェクトの %1 番目の層間隔での深さが有限の数値ではありません</translation>
    </message>
    <message>
        <source>3D对象的Z轴行程 %1 步超出了一个步进字的范围</source>
        <translation>3Dオブジェクトの Z 軸移動量 %1 ステップが1つのステップワードの範囲を超えています</translation>
    </message>
    <message>
        <source>位于 X %1 mm、Y %2 mm 的对象（%3 × %4 mm）超出了打标数据能表示的坐标范围</source>
        <translation>X %1 mm、Y %2 mm にあるオブジェクト（%3 × %4 mm）は、マーキングデータで表せる座標範囲を超えています</translation>
    </message>
    <message>
        <source>延时对象的等待时间 %1 ms 超出了一个等待字能表示的范围（最长 %2 ms）</source>
        <translation>遅延オブジェクトの待ち時間 %1 ms は、1 つの待機ワードで表せる範囲を超えています（最大 %2 ms）</translation>
    </message>
    <message>
        <source>延时对象的输送线距离 %1 mm 超出了一个等待字能表示的范围</source>
        <translation>遅延オブジェクトのコンベア距離 %1 mm は、1 つの待機ワードで表せる範囲を超えています</translation>
    </message>
    <message>
        <source>预览的边框超出了打标数据能表示的坐标范围</source>
        <translation>プレビューの枠は、マーキングデータで表せる座標範囲を超えています</translation>
    </message>
    <message>
        <source>位于 X %1 mm、Y %2 mm 的浮雕图片（%3 × %4 mm）的步进深度 %5 步不能为负数</source>
        <translation>X %1 mm、Y %2 mm にあるレリーフ画像（%3 × %4 mm）のステップ深さ %5 ステップは負にできません</translation>
    </message>
    <message>
        <source>位于 X %1 mm、Y %2 mm 的浮雕图片（%3 × %4 mm）的Z轴行程 %5 步超出了一个步进字的范围</source>
        <translation>X %1 mm、Y %2 mm にあるレリーフ画像（%3 × %4 mm）の Z 軸移動量 %5 ステップは、1 つのステップワードの範囲を超えています</translation>
    </message>
</context>
<context>
    <name>Domain</name>
    <message>
        <source>Domain</source>
        <translation>ドメイン</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>操作内容</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>颜色设置</source>
        <translation>色設定</translation>
    </message>
    <message>
        <source>灰度转换</source>
        <translation>グレースケール変換</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>视窗匹配</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>Ctrl+Alt+M</source>
        <translation>Ctrl+Alt+M</translation>
    </message>
    <message>
        <source>视窗填充</source>
        <translation>ウィンドウ全体に表示</translation>
    </message>
    <message>
        <source>Ctrl+Alt+F</source>
        <translation>Ctrl+Alt+F</translation>
    </message>
    <message>
        <source> 保存为</source>
        <translation> 名前を付けて保存</translation>
    </message>
    <message>
        <source>Ctrl+Alt+S</source>
        <translation>Ctrl+Alt+S</translation>
    </message>
    <message>
        <source>雕刻对象生成</source>
        <translation>彫刻オブジェクト生成</translation>
    </message>
    <message>
        <source>Shift+C</source>
        <translation>Shift+C</translation>
    </message>
    <message>
        <source>径向灰度转换</source>
        <translation>放射状グレースケール変換</translation>
    </message>
    <message>
        <source>全局灰度转换</source>
        <translation>全体グレースケール変換</translation>
    </message>
    <message>
        <source>灰度转换取消</source>
        <translation>グレースケール変換を中止</translation>
    </message>
    <message>
        <source>纯色设置</source>
        <translation>単色設定</translation>
    </message>
    <message>
        <source>取消纯色</source>
        <translation>単色を解除</translation>
    </message>
    <message>
        <source>定向预览</source>
        <translation>方向プレビュー</translation>
    </message>
    <message>
        <source>Ctrl+Alt+D</source>
        <translation>Ctrl+Alt+D</translation>
    </message>
    <message>
        <source>模型缩放</source>
        <translation>モデルの拡大縮小</translation>
    </message>
    <message>
        <source>隐藏水晶框</source>
        <translation>クリスタル枠を隠す</translation>
    </message>
    <message>
        <source>水晶框可视化</source>
        <translation>クリスタル枠を表示</translation>
    </message>
    <message>
        <source>浮雕数据生成</source>
        <translation>レリーフデータ生成</translation>
    </message>
    <message>
        <source>当前文件：</source>
        <translation>現在のファイル：</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>ストップ</translation>
    </message>
    <message>
        <source>显示水晶框</source>
        <translation>クリスタル枠を表示</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>读取模型文件时发生错误: %1</source>
        <translation>モデルファイルの読み込み中にエラーが発生しました: %1</translation>
    </message>
    <message>
        <source>当前文件: %1</source>
        <translation>現在のファイル: %1</translation>
    </message>
    <message>
        <source>%1 - 3D Viewer</source>
        <translation>%1 - 3Dビューア</translation>
    </message>
    <message>
        <source>打开3D模型文件</source>
        <translation>3Dモデルファイルを開く</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;所有文件 (*.*)</source>
        <translation>3Dモデルファイル (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>无法打开模型文件 %1：%2</source>
        <translation>モデルファイル %1 を開けませんでした：%2</translation>
    </message>
    <message>
        <source>图片 %1 未能保存。</source>
        <translation>画像 %1 を保存できませんでした。</translation>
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
        <translation>バイナリ DXF 図面ではありません</translation>
    </message>
    <message>
        <source>图纸在第 %1 字节的组码中途结束</source>
        <translation>図面が %1 バイト目のグループコードの途中で終わっています</translation>
    </message>
    <message>
        <source>图纸在第 %1 字节、组 %2 的值中途结束</source>
        <translation>図面が %1 バイト目、グループ %2 の値の途中で終わっています</translation>
    </message>
    <message>
        <source>图纸转换为文本后大于 %1 字节</source>
        <translation>図面をテキストに変換すると %1 バイトを超えます</translation>
    </message>
</context>
<context>
    <name>DxfGroupReader</name>
    <message>
        <source>第 %1 行不是组码</source>
        <translation>%1 行目がグループコードではありません</translation>
    </message>
    <message>
        <source>图纸在第 %1 行的组中途结束</source>
        <translation>図面が %1 行目のグループの途中で終わっています</translation>
    </message>
    <message>
        <source>图纸文件不完整，在结尾之前被截断</source>
        <translation>図面ファイルが不完全です（終わりの前で切れています）</translation>
    </message>
</context>
<context>
    <name>DxfLibReader</name>
    <message>
        <source>DXF 读取库无法读取该图纸：%1</source>
        <translation>DXF ライブラリが図面を読み込めません：%1</translation>
    </message>
</context>
<context>
    <name>FileImport</name>
    <message>
        <source>无法导入文件 %1：%2</source>
        <translation>ファイル %1 を読み込めません：%2</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>不是文件</source>
        <translation>ファイルではありません</translation>
    </message>
    <message>
        <source>文件无法读取（%1）</source>
        <translation>ファイルを読み取れません（%1）</translation>
    </message>
    <message>
        <source>文件过大（超过 %1 MB）</source>
        <translation>ファイルが大きすぎます（%1 MB 超）</translation>
    </message>
    <message>
        <source>文件为空</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>不是设置文件（内容不是文本）</source>
        <translation>設定ファイルではありません（内容がテキストではありません）</translation>
    </message>
    <message>
        <source>文件不完整（最后一行被截断）</source>
        <translation>ファイルが不完全です（最後の行が途中で切れています）</translation>
    </message>
    <message>
        <source>第 %1 行不是设置文件的内容</source>
        <translation>%1 行目は設定ファイルの内容ではありません</translation>
    </message>
    <message>
        <source>第 %1 行：节 [%2] 重复出现</source>
        <translation>%1 行目：セクション [%2] が重複しています</translation>
    </message>
    <message>
        <source>第 %1 行：键 %2 重复出现</source>
        <translation>%1 行目：キー %2 が重複しています</translation>
    </message>
    <message>
        <source>文件中没有任何设置</source>
        <translation>ファイルに設定が含まれていません</translation>
    </message>
    <message>
        <source>文件格式错误（第 %1 个字节处：%2）</source>
        <translation>形式が正しくありません（%1 バイト目：%2）</translation>
    </message>
    <message>
        <source>成员 %1 重复出现</source>
        <translation>メンバー %1 が重複しています</translation>
    </message>
    <message>
        <source>无法创建临时文件夹</source>
        <translation>一時フォルダーを作成できません</translation>
    </message>
    <message>
        <source>不是设置文件</source>
        <translation>設定ファイルではありません</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>磁盘空间已满</source>
        <translation>ディスクの空き容量がありません</translation>
    </message>
    <message>
        <source>磁盘为只读</source>
        <translation>ディスクは読み取り専用です</translation>
    </message>
    <message>
        <source>文件为只读或已被锁定</source>
        <translation>ファイルが読み取り専用か、ロックされています</translation>
    </message>
    <message>
        <source>没有写入文件夹 %1 的权限</source>
        <translation>フォルダー %1 への書き込み権限がありません</translation>
    </message>
    <message>
        <source>文件夹 %1 不存在</source>
        <translation>フォルダー %1 が存在しません</translation>
    </message>
    <message>
        <source>源文件 %1 不存在或无法读取</source>
        <translation>元のファイル %1 が存在しないか、読み取れません</translation>
    </message>
    <message>
        <source>没有可写入的内容</source>
        <translation>書き込む内容がありません</translation>
    </message>
    <message>
        <source>写入在完成前被中断</source>
        <translation>書き込みが完了前に中断されました</translation>
    </message>
    <message>
        <source>写入的文件不完整</source>
        <translation>書き込まれたファイルが不完全です</translation>
    </message>
    <message>
        <source>写入失败（%1）</source>
        <translation>書き込みに失敗しました（%1）</translation>
    </message>
    <message>
        <source>无法保存文件 %1：%2</source>
        <translation>ファイル %1 を保存できません：%2</translation>
    </message>
    <message>
        <source>同名的文件夹已存在</source>
        <translation>同じ名前のフォルダーがあります</translation>
    </message>
</context>
<context>
    <name>FillPolygonDry</name>
    <message>
        <source>填充需要 %1 条线段，超过了每个对象允许的 %2 条</source>
        <translation>塗りつぶしには %1 本の線分が必要で、オブジェクトごとの上限 %2 本を超えています</translation>
    </message>
    <message>
        <source>轮廓的坐标超出了裁剪库能处理的范围</source>
        <translation>輪郭の座標がクリッピングライブラリで処理できる範囲を超えています</translation>
    </message>
    <message>
        <source>裁剪库无法处理该轮廓：%1</source>
        <translation>クリッピングライブラリで輪郭を処理できません：%1</translation>
    </message>
</context>
<context>
    <name>GenerationTask</name>
    <message>
        <source>任务已取消</source>
        <translation>タスクを中止しました</translation>
    </message>
    <message>
        <source>没有可打标的内容：任务中没有任何对象会留下激光的痕迹</source>
        <translation>マーキングする内容がありません：ジョブのどのオブジェクトもレーザーの軌跡を残しません</translation>
    </message>
</context>
<context>
    <name>Graphics3DShape</name>
    <message>
        <source>点坐标解析错误</source>
        <translation>点座標を読み取れません</translation>
    </message>
</context>
<context>
    <name>GraphicsBarcode</name>
    <message>
        <source>no bars</source>
        <translation>バーなし</translation>
    </message>
</context>
<context>
    <name>GraphicsBaseShape</name>
    <message>
        <source>rectangle</source>
        <translation>長方形</translation>
    </message>
    <message>
        <source>（未记录文件名）</source>
        <translation>（ファイル名の記録なし）</translation>
    </message>
</context>
<context>
    <name>GraphicsBezier</name>
    <message>
        <source>bezier</source>
        <translation>ベジェ</translation>
    </message>
</context>
<context>
    <name>GraphicsColorImgShape</name>
    <message>
        <source>colour image</source>
        <translation>カラー画像</translation>
    </message>
    <message>
        <source>点坐标解析错误</source>
        <translation>点座標を読み取れません</translation>
    </message>
    <message>
        <source>colorNum 数值解析错误</source>
        <translation>colorNum の値を読み取れません</translation>
    </message>
    <message>
        <source>图片有 %1 × %2 像素，彩色图片最多 %3 像素、每边最多 %4 像素</source>
        <translation>画像は %1 × %2 ピクセルです。カラー画像は最大 %3 ピクセル、一辺最大 %4 ピクセルまでです</translation>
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
        <translation>図面の %1 個の輪郭がすべて座標範囲を超えています</translation>
    </message>
    <message>
        <source>图纸的 %1 个轮廓全部含有无效数值</source>
        <translation>図面の %1 個の輪郭すべてに無効な数値が含まれています</translation>
    </message>
    <message>
        <source>图纸的轮廓全部被略去：%1 个超出坐标范围，%2 个含有无效数值</source>
        <translation>図面の輪郭はすべて省かれました：%1 個が座標範囲外、%2 個が無効な数値を含みます</translation>
    </message>
    <message>
        <source>其变换使图纸超出 %1 个单位的范围</source>
        <translation>変換により図面が %1 単位の範囲を超えています</translation>
    </message>
    <message>
        <source>图纸中没有可添加的图形</source>
        <translation>図面に追加できる図形がありません</translation>
    </message>
</context>
<context>
    <name>GraphicsItemGroup</name>
    <message>
        <source>group</source>
        <translation>グループ</translation>
    </message>
</context>
<context>
    <name>GraphicsLineItem</name>
    <message>
        <source>line</source>
        <translation>線</translation>
    </message>
</context>
<context>
    <name>GraphicsPLTShape</name>
    <message>
        <source>vector</source>
        <translation>ベクター</translation>
    </message>
    <message>
        <source>其变换使轮廓超出 %1 个单位的范围</source>
        <translation>変換により輪郭が %1 単位の範囲を超えています</translation>
    </message>
    <message>
        <source>文件中的 %1 条路径全部含有无效数值、超出坐标范围或没有面积</source>
        <translation>ファイルの %1 本のパスすべてが、無効な数値を含むか、座標範囲を超えているか、面積がありません</translation>
    </message>
    <message>
        <source>文件中没有可添加的图形</source>
        <translation>ファイルに追加できる図形がありません</translation>
    </message>
    <message>
        <source>图形超出 %1 个单位的坐标范围</source>
        <translation>図形が %1 単位の座標範囲を超えています</translation>
    </message>
</context>
<context>
    <name>GraphicsPolygonItem</name>
    <message>
        <source>polygon</source>
        <translation>多角形</translation>
    </message>
</context>
<context>
    <name>GraphicsRectItem</name>
    <message>
        <source>rectangle</source>
        <translation>長方形</translation>
    </message>
</context>
<context>
    <name>GraphicsShapeEllipseItem</name>
    <message>
        <source>ellipse</source>
        <translation>楕円</translation>
    </message>
</context>
<context>
    <name>GraphicsTextItem</name>
    <message>
        <source>text</source>
        <translation>テキスト</translation>
    </message>
</context>
<context>
    <name>HpglReader</name>
    <message>
        <source>无法读取该文件</source>
        <translation>ファイルを読み込めません</translation>
    </message>
    <message>
        <source>文件大于 %1 MiB</source>
        <translation>ファイルが %1 MiB を超えています</translation>
    </message>
</context>
<context>
    <name>ItemXml</name>
    <message>
        <source>%1=&quot;%2&quot; 不是有限数值，改用 %3</source>
        <translation>%1=&quot;%2&quot; は有限の数値ではないため、%3 を使用します</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; 超出坐标范围（最大 %3 个单位）</source>
        <translation>%1=&quot;%2&quot; は座標の範囲外です（最大 %3 単位）</translation>
    </message>
    <message>
        <source>“%1”声明了 %2 个点，但最多只含 %3 个</source>
        <translation>「%1」は %2 個の点を宣言していますが、最大 %3 個しか含みません</translation>
    </message>
</context>
<context>
    <name>ModelAlgoManager</name>
    <message>
        <source>提取进度</source>
        <translation>抽出進捗</translation>
    </message>
    <message>
        <source>分析模型色彩主成分...</source>
        <translation>モデルの主要な色を解析中...</translation>
    </message>
    <message>
        <source>自适应采样...</source>
        <translation>適応サンプリング...</translation>
    </message>
    <message>
        <source>路径生成进度</source>
        <translation>パス生成進捗</translation>
    </message>
    <message>
        <source>任务已取消</source>
        <translation>タスクを中止しました</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>开始提取: 1 / 4</source>
        <translation>抽出開始: 1 / 4</translation>
    </message>
    <message>
        <source>提取进度: 2 / 4</source>
        <translation>抽出進捗: 2 / 4</translation>
    </message>
    <message>
        <source>提取进度: 3 / 4</source>
        <translation>抽出進捗: 3 / 4</translation>
    </message>
    <message>
        <source>提取进度: 4 / 4</source>
        <translation>抽出進捗: 4 / 4</translation>
    </message>
</context>
<context>
    <name>ModelColorPalette</name>
    <message>
        <source>模型调色板</source>
        <translation>モデルのカラーパレット</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ModelFileLoader</name>
    <message>
        <source>Assimp加载失败: %1</source>
        <translation>Assimp でモデルを読み込めません: %1</translation>
    </message>
    <message>
        <source>文件中没有三角面</source>
        <translation>ファイルに三角形の面がありません</translation>
    </message>
    <message>
        <source>模型的坐标超出了可以计算的范围</source>
        <translation>モデルの座標が計算できる範囲を超えています</translation>
    </message>
    <message>
        <source>模型没有尺寸：所有顶点都在同一点上</source>
        <translation>モデルに大きさがありません：すべての頂点が同じ点にあります</translation>
    </message>
</context>
<context>
    <name>ModelRTSTranformationDialog</name>
    <message>
        <source>模型刚体变换</source>
        <translation>モデルの剛体変換</translation>
    </message>
    <message>
        <source>缩放X</source>
        <translation>拡大縮小X</translation>
    </message>
    <message>
        <source>缩放Y</source>
        <translation>拡大縮小Y</translation>
    </message>
    <message>
        <source>缩放Z</source>
        <translation>拡大縮小Z</translation>
    </message>
    <message>
        <source>平移X</source>
        <translation>移動X</translation>
    </message>
    <message>
        <source>平移Y</source>
        <translation>移動Y</translation>
    </message>
    <message>
        <source>平移Z</source>
        <translation>移動Z</translation>
    </message>
    <message>
        <source>旋转X</source>
        <translation>回転X</translation>
    </message>
    <message>
        <source>旋转Y</source>
        <translation>回転Y</translation>
    </message>
    <message>
        <source>旋转Z</source>
        <translation>回転Z</translation>
    </message>
    <message>
        <source>尺寸X</source>
        <translation>サイズX</translation>
    </message>
    <message>
        <source>尺寸Y</source>
        <translation>サイズY</translation>
    </message>
    <message>
        <source>尺寸Z</source>
        <translation>サイズZ</translation>
    </message>
</context>
<context>
    <name>NumberField</name>
    <message>
        <source>%1：请输入“最小-最大”两个数值，例如 %2（允许范围 %3）</source>
        <translation>%1：「最小-最大」の形で 2 つの値を入力してください。例：%2（許容範囲 %3）</translation>
    </message>
    <message>
        <source>%1：最小值 %2 大于最大值 %3</source>
        <translation>%1：最小値 %2 が最大値 %3 より大きくなっています</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>ヒント</translation>
    </message>
</context>
<context>
    <name>NumberRule</name>
    <message>
        <source>%1：未填写数值（允许范围 %2）</source>
        <translation>%1：値が入力されていません（許容範囲 %2）</translation>
    </message>
    <message>
        <source>%1：“%2”不是数字（允许范围 %3）</source>
        <translation>%1：「%2」は数値ではありません（許容範囲 %3）</translation>
    </message>
    <message>
        <source>%1：“%2”的写法不明确：请用“%3”作小数点，不要使用千位分隔符（允许范围 %4）</source>
        <translation>%1：「%2」の書き方はあいまいです。小数点には「%3」を使い、桁区切りは使わないでください（許容範囲 %4）</translation>
    </message>
    <message>
        <source>%1：“%2”必须是整数（允许范围 %3）</source>
        <translation>%1：「%2」は整数でなければなりません（許容範囲 %3）</translation>
    </message>
    <message>
        <source>%1：“%2”最多只能有 %3 位小数（允许范围 %4）</source>
        <translation>%1：「%2」の小数は %3 桁までです（許容範囲 %4）</translation>
    </message>
    <message>
        <source>%1：“%2”不在允许范围 %3 内</source>
        <translation>%1：「%2」は許容範囲 %3 の外です</translation>
    </message>
    <message>
        <source>%1：当前的值 %2 不在允许范围 %3 内</source>
        <translation>%1：現在の値 %2 は許容範囲 %3 の外です</translation>
    </message>
    <message>
        <source>%1：当前的值 %2 不是整数，只能按 %3 的步长标刻（允许范围 %4）</source>
        <translation>%1：現在の値 %2 は整数ではありません。%3 刻みでしかマーキングできません（許容範囲 %4）</translation>
    </message>
</context>
<context>
    <name>PictureFileReader</name>
    <message>
        <source>文件不存在</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>无法读取该文件</source>
        <translation>ファイルを読み込めません</translation>
    </message>
    <message>
        <source>文件为空</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>不是可以读取的图片文件</source>
        <translation>読み込める画像ファイルではありません</translation>
    </message>
    <message>
        <source>图片文件不完整或已损坏</source>
        <translation>画像ファイルが不完全か破損しています</translation>
    </message>
    <message>
        <source>图片声明的尺寸 %1 × %2 像素远大于文件（%3 字节）所能容纳的数据，文件已损坏</source>
        <translation>画像は %1 × %2 ピクセルと宣言していますが、%3 バイトのファイルに収まる量をはるかに超えています。ファイルが破損しています</translation>
    </message>
    <message>
        <source>图片有 %1 × %2 像素，需要约 %3 MiB 内存，而系统当前可用的内存只有 %4 MiB</source>
        <translation>画像は %1 × %2 ピクセルで約 %3 MiB のメモリが必要ですが、システムの空きメモリは %4 MiB しかありません</translation>
    </message>
    <message>
        <source>图片需要约 %1 MiB 内存，超过了环境变量 QT_IMAGEIO_MAXALLOC 设定的 %2 MiB 上限</source>
        <translation>画像には約 %1 MiB のメモリが必要で、環境変数 QT_IMAGEIO_MAXALLOC で設定された上限 %2 MiB を超えています</translation>
    </message>
</context>
<context>
    <name>PreviewDirectionSelector</name>
    <message>
        <source>定向90°旋转预览</source>
        <translation>90°方向プレビュー</translation>
    </message>
    <message>
        <source>记录当前为最近</source>
        <translation>現在を最新として記録</translation>
    </message>
    <message>
        <source>恢复到原始</source>
        <translation>元の状態に戻す</translation>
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
        <translation>最新の状態に戻す</translation>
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
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>ファイルを読み込めません</translation>
    </message>
    <message>
        <source>工程包已损坏：开头不完整</source>
        <translation>プロジェクトパッケージが破損しています：先頭が不完全です</translation>
    </message>
    <message>
        <source>无法创建工程的临时文件夹</source>
        <translation>プロジェクトの一時フォルダーを作成できません</translation>
    </message>
    <message>
        <source>工程包已损坏：第 %1 项不完整</source>
        <translation>プロジェクトパッケージが破損しています：%1 番目の項目が不完全です</translation>
    </message>
    <message>
        <source>工程包第 %1 项的文件名不可用</source>
        <translation>プロジェクトパッケージの %1 番目の項目のファイル名は使用できません</translation>
    </message>
    <message>
        <source>无法写入临时文件 %1</source>
        <translation>一時ファイル %1 に書き込めません</translation>
    </message>
    <message>
        <source>文件名 %1 不能放入工程包</source>
        <translation>ファイル名 %1 はプロジェクトパッケージに入れられません</translation>
    </message>
    <message>
        <source>文件 %1 太大，无法放入工程包</source>
        <translation>ファイル %1 はプロジェクトパッケージに入れるには大きすぎます</translation>
    </message>
    <message>
        <source>不是工程包</source>
        <translation>プロジェクトパッケージではありません</translation>
    </message>
    <message>
        <source>工程包第 %1 项与前面的同名项内容不同</source>
        <translation>プロジェクトパッケージの %1 番目の項目は前の項目と同名ですが内容が異なります</translation>
    </message>
</context>
<context>
    <name>ProjectReader</name>
    <message>
        <source>第 %1 行：%2</source>
        <translation>%1 行目：%2</translation>
    </message>
    <message>
        <source>文档不完整，在此提前结束</source>
        <translation>文書が不完全で、ここで途中で終わっています</translation>
    </message>
    <message>
        <source>文档在第 %1 列含有不应出现的内容</source>
        <translation>文書の %1 列目に予期しない内容があります</translation>
    </message>
    <message>
        <source>文档在第 %1 列格式有误</source>
        <translation>文書の %1 列目の形式が正しくありません</translation>
    </message>
    <message>
        <source>无法创建工程的临时文件夹</source>
        <translation>プロジェクトの一時フォルダーを作成できません</translation>
    </message>
    <message>
        <source>工程包中没有画布文档 %1</source>
        <translation>プロジェクトパッケージにキャンバス文書 %1 がありません</translation>
    </message>
    <message>
        <source>画布文档 %1 无法读取</source>
        <translation>キャンバス文書 %1 を読み込めません</translation>
    </message>
    <message>
        <source>内存不足，文档无法读取</source>
        <translation>メモリが不足しているため文書を読み込めません</translation>
    </message>
    <message>
        <source>文档无法读取</source>
        <translation>文書を読み込めません</translation>
    </message>
    <message>
        <source>不是工程文档：其中没有画布</source>
        <translation>プロジェクト文書ではありません：キャンバスがありません</translation>
    </message>
    <message>
        <source>工程的读取已中止</source>
        <translation>プロジェクトの読み込みは中止されました</translation>
    </message>
    <message>
        <source>组的嵌套超过 %1 层</source>
        <translation>グループの入れ子が %1 階層を超えています</translation>
    </message>
    <message>
        <source>其轮廓超出画布 %1 个单位的范围</source>
        <translation>輪郭がキャンバスの範囲（%1 単位）を超えています</translation>
    </message>
    <message>
        <source>第 %1 行：“%2”元素无法使用：%3</source>
        <translation>%1 行目：要素「%2」は使用できません：%3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Align Items</source>
        <translation>整列</translation>
    </message>
    <message>
        <source>Move Graphics Items</source>
        <translation>オブジェクトの移動</translation>
    </message>
    <message>
        <source>WH Graphics Items</source>
        <translation>オブジェクトのサイズ変更</translation>
    </message>
    <message>
        <source>Mirror Graphics Items</source>
        <translation>オブジェクトのミラー</translation>
    </message>
    <message>
        <source>设置阵列参数</source>
        <translation>配列パラメータ設定</translation>
    </message>
</context>
<context>
    <name>QrEncoder</name>
    <message>
        <source>the text does not fit the largest symbol</source>
        <translation>テキストが最大シンボルに収まりません</translation>
    </message>
    <message>
        <source>the text cannot be encoded</source>
        <translation>テキストをエンコードできません</translation>
    </message>
</context>
<context>
    <name>QrSymbolBuild</name>
    <message>
        <source>GS1 data needs &quot;(AI)&quot; groups starting with (01)</source>
        <translation>GS1 データには (01) で始まる &quot;(AI)&quot; グループが必要です</translation>
    </message>
    <message>
        <source>the text cannot be encoded</source>
        <translation>テキストをエンコードできません</translation>
    </message>
    <message>
        <source>the encoder delivered no modules</source>
        <translation>エンコーダーがモジュールを出力しませんでした</translation>
    </message>
</context>
<context>
    <name>Quarvel</name>
    <message>
        <source>文件不存在</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>不支持的文件类型</source>
        <translation>サポートされていないファイル形式です</translation>
    </message>
</context>
<context>
    <name>ReliefReconstructPipeline</name>
    <message>
        <source>路径生成进度</source>
        <translation>パス生成進捗</translation>
    </message>
    <message>
        <source>任务已取消</source>
        <translation>タスクを中止しました</translation>
    </message>
    <message>
        <source>生成完毕</source>
        <translation>生成完了</translation>
    </message>
</context>
<context>
    <name>SVGModel</name>
    <message>
        <source>元素嵌套超过 %1 层</source>
        <translation>要素の入れ子が %1 階層を超えています</translation>
    </message>
    <message>
        <source>文件不完整（第 %1 行后中断）</source>
        <translation>ファイルが不完全です（%1 行目の後で途切れています）</translation>
    </message>
    <message>
        <source>第 %1 行有 XML 错误</source>
        <translation>%1 行目に XML のエラーがあります</translation>
    </message>
    <message>
        <source>不是 SVG 图形文件</source>
        <translation>SVG 図形ファイルではありません</translation>
    </message>
    <message>
        <source>无法读取该文件</source>
        <translation>ファイルを読み込めません</translation>
    </message>
    <message>
        <source>文件大于 %1 MiB</source>
        <translation>ファイルが %1 MiB を超えています</translation>
    </message>
</context>
<context>
    <name>ShapeXmlSections</name>
    <message>
        <source>%1 x %2 个单元的阵列超过一个对象最多可有的 %3 个单元</source>
        <translation>%1 x %2 セルの配列は、1 つのオブジェクトに許される %3 セルを超えています</translation>
    </message>
</context>
<context>
    <name>SlicingSettingsDialog</name>
    <message>
        <source>轮廓提取参数设置</source>
        <translation>輪郭抽出設定</translation>
    </message>
    <message>
        <source>切片法向量X</source>
        <translation>スライス法線X</translation>
    </message>
    <message>
        <source>切片法向量Y</source>
        <translation>スライス法線Y</translation>
    </message>
    <message>
        <source>切片法向量Z</source>
        <translation>スライス法線Z</translation>
    </message>
    <message>
        <source>层间距</source>
        <translation>層間隔</translation>
    </message>
    <message>
        <source>等比缩放</source>
        <translation>縦横比固定</translation>
    </message>
    <message>
        <source>抖动系数</source>
        <translation>ディザ係数</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5，可增强平行于切片面片的采样效果，仅作用于obj, glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5：スライス面に平行な面のサンプリングを改善します。テクスチャ付きモデル (obj、glb) のみ&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>层合并阈值</source>
        <translation>レイヤー統合しきい値</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01，合并相邻稀疏层，减少标刻层数，仅作用于obj, glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01：隣接する疎なレイヤーを統合してマーキング層数を減らします。テクスチャ付きモデル (obj、glb) のみ&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>%1、%2、%3 不能全为 0：切片平面需要一个方向。</source>
        <translation>%1、%2、%3 をすべて 0 にすることはできません：スライス平面には方向が必要です。</translation>
    </message>
</context>
<context>
    <name>SnapShotSettingDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>分辨率(宽×高)</source>
        <translation>解像度 (幅×高さ)</translation>
    </message>
    <message>
        <source> ×</source>
        <translation> ×</translation>
    </message>
    <message>
        <source>     保存格式</source>
        <translation>     保存形式</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>高</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>请输入文件名：图片以它为名保存。</source>
        <translation>ファイル名を入力してください：画像はその名前で保存されます。</translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>Tip</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>是</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>否</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Trellick</name>
    <message>
        <source>校正系数不是有限数</source>
        <translation>補正係数が有限の数値ではありません</translation>
    </message>
    <message>
        <source>正方形边长必须大于0</source>
        <translation>正方形の一辺は0より大きくしてください</translation>
    </message>
    <message>
        <source>插入点数不能为负数</source>
        <translation>挿入点数を負の値にはできません</translation>
    </message>
    <message>
        <source>视场尺寸必须大于0</source>
        <translation>視野サイズは0より大きくしてください</translation>
    </message>
    <message>
        <source>实际点数少于理论点数</source>
        <translation>実測点数が理論点数より少ないです</translation>
    </message>
    <message>
        <source>标定点数不能少于9个</source>
        <translation>キャリブレーション点は9点以上必要です</translation>
    </message>
</context>
<context>
    <name>VarTextDataFile</name>
    <message>
        <source>%1 无法打开</source>
        <translation>%1 を開けません</translation>
    </message>
    <message>
        <source>%1 不是普通文件</source>
        <translation>%1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 无法打开：%2</source>
        <translation>%1 を開けません：%2</translation>
    </message>
    <message>
        <source>%1 超过 %2 字节</source>
        <translation>%1 が %2 バイトを超えています</translation>
    </message>
    <message>
        <source>%1 不是 UTF-8 编码，且没有可用的 GBK 解码器</source>
        <translation>%1 は UTF-8 ではなく、GBK デコーダーも使用できません</translation>
    </message>
    <message>
        <source>文件含有超过 %1 行</source>
        <translation>ファイルに %1 行を超える行があります</translation>
    </message>
    <message>
        <source>文件含有超过 %1 个单元格</source>
        <translation>ファイルに %1 個を超えるセルがあります</translation>
    </message>
    <message>
        <source>未指定数据文件</source>
        <translation>データファイルが指定されていません</translation>
    </message>
    <message>
        <source>%1 不存在</source>
        <translation>%1 は存在しません</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>VectorFileImporter</name>
    <message>
        <source>文件解压后的数据超过 %1 MiB 的上限</source>
        <translation>展開後のデータが上限 %1 MiB を超えています</translation>
    </message>
    <message>
        <source>文件不存在: %1</source>
        <translation>ファイルが見つかりません: %1</translation>
    </message>
    <message>
        <source>无法打开文件: %1</source>
        <translation>ファイルを開けません: %1</translation>
    </message>
    <message>
        <source>未能从文件中提取到矢量路径</source>
        <translation>ファイルからベクターパスを抽出できませんでした</translation>
    </message>
</context>
<context>
    <name>XlsxSheetReader</name>
    <message>
        <source>%1 不是 XLSX 工作簿（不是 ZIP 压缩包）</source>
        <translation>%1 は XLSX ブックではありません（ZIP アーカイブではありません）</translation>
    </message>
    <message>
        <source>工作簿的部件 %1 超过 %2 字节</source>
        <translation>ブックのパーツ %1 が %2 バイトを超えています</translation>
    </message>
    <message>
        <source>工作簿的部件 %1 无法读取：%2</source>
        <translation>ブックのパーツ %1 を読み込めません：%2</translation>
    </message>
    <message>
        <source>%1 中没有工作簿</source>
        <translation>%1 にブックがありません</translation>
    </message>
    <message>
        <source>%1 中没有工作表</source>
        <translation>%1 にシートがありません</translation>
    </message>
    <message>
        <source>%1 没有指明当前工作表在哪里</source>
        <translation>%1 にはアクティブなシートの場所が示されていません</translation>
    </message>
    <message>
        <source>%1 含有超过 %2 个字符串</source>
        <translation>%1 に %2 個を超える文字列があります</translation>
    </message>
    <message>
        <source>%1 中没有部件 %2</source>
        <translation>%1 にパーツ %2 がありません</translation>
    </message>
    <message>
        <source>%1 含有超过 %2 个单元格</source>
        <translation>%1 に %2 個を超えるセルがあります</translation>
    </message>
</context>
<context>
    <name>dx_iface</name>
    <message>
        <source>本软件无法读取 DWG 图纸，请在 CAD 软件中将其另存为 DXF 格式后再导入</source>
        <translation>本ソフトウェアは DWG 図面を読み込めません。CAD ソフトで DXF 形式に保存してから読み込んでください</translation>
    </message>
    <message>
        <source>不是 DXF 图纸</source>
        <translation>DXF 図面ではありません</translation>
    </message>
    <message>
        <source>无法打开图纸文件</source>
        <translation>図面ファイルを開けません</translation>
    </message>
    <message>
        <source>图纸文件大于 %1 字节</source>
        <translation>図面ファイルが %1 バイトを超えています</translation>
    </message>
    <message>
        <source>图纸文件为空</source>
        <translation>図面ファイルが空です</translation>
    </message>
    <message>
        <source>图纸中没有图形</source>
        <translation>図面に図形がありません</translation>
    </message>
</context>
</TS>
