<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AddressList</name>
    <message>
        <source>Device action required</source>
        <translation>需要在设备上操作</translation>
    </message>
    <message>
        <source>Confirm the new wallet name on your Kettara</source>
        <translation>请在您的 Kettara 上确认新的钱包名称</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>暂无可用的质押池！请稍后重试。</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>%2 is a token on %1 network. You will create a wallet on the %1 network, which is usable for %3 and all %1 tokens.&lt;br&gt;</source>
        <translation>%2 是 %1 网络上的代币。您将在 %1 网络上创建一个钱包，该钱包可用于 %3 及所有 %1 代币。&lt;br&gt;</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Wallet info successfully changed.</source>
        <translation>钱包信息已成功更改。</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>清除失败</translation>
    </message>
    <message>
        <source>Wallet erased</source>
        <translation>钱包已清除</translation>
    </message>
    <message>
        <source>The wallet was successfully erased</source>
        <translation>钱包已成功清除</translation>
    </message>
    <message>
        <source>Reveal failed</source>
        <translation>显示私钥失败</translation>
    </message>
    <message>
        <source>Cannot reveal private key, please read the support article </source>
        <translation>无法显示私钥，请点击</translation>
    </message>
    <message>
        <source>here</source>
        <translation>此处</translation>
    </message>
    <message>
        <source> for more information.</source>
        <translation>阅读支持文章，了解详情。</translation>
    </message>
    <message>
        <source>Reveal success</source>
        <translation>已显示私钥</translation>
    </message>
    <message>
        <source>The wallet private key was revealed successfully. The wallet is now marked as unsecure.</source>
        <translation>已成功显示钱包私钥。该钱包现已标记为不安全。</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>从收藏中移除</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>添加到收藏</translation>
    </message>
    <message>
        <source>Manage all %1 NFTs</source>
        <translation>管理所有 %1 NFT</translation>
    </message>
    <message>
        <source>Stake pools</source>
        <translation>质押池</translation>
    </message>
    <message>
        <source>DReps</source>
        <translation>DRep</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>添加新钱包</translation>
    </message>
    <message>
        <source>Manage wallets</source>
        <translation>管理钱包</translation>
    </message>
</context>
<context>
    <name>AddressListStatistic</name>
    <message>
        <source>USED / TOTAL</source>
        <translation>已用 / 总数</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>The selected theme: &apos;%1&apos; was not found. Reverting to default theme.</source>
        <translation>未找到所选主题“%1”。正在恢复为默认主题。</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Theme &apos;%1&apos; contains an error of type %2 on property %3</source>
        <translation>主题“%1”的属性 %3 存在 %2 类型的错误</translation>
    </message>
    <message>
        <source>THEME ERROR</source>
        <translation>主题错误</translation>
    </message>
    <message>
        <source>%1. Reverting theme.</source>
        <translation>%1。正在恢复主题。</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Banners will be hidden until we have something new to show you. You can always re-enable banners in Settings-&gt;Preferences.</source>
        <translation>在有新内容向您展示之前，横幅将保持隐藏。您可以随时在“设置-&gt;偏好设置”中重新启用横幅。</translation>
    </message>
    <message>
        <source>Temporary hide banners. You can re-enable them manually in preferences.</source>
        <translation>暂时隐藏横幅。您可以在偏好设置中手动重新启用。</translation>
    </message>
</context>
<context>
    <name>BigAddressList</name>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>钱包名称</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Amount fiat</source>
        <translation>法币金额</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Wallets</source>
        <translation>钱包</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>所选钱包类型</translation>
    </message>
    <message>
        <source>Type here to search wallets...</source>
        <translation>在此输入以搜索钱包...</translation>
    </message>
</context>
<context>
    <name>BigNFTlist</name>
    <message>
        <source>Name </source>
        <translation>名称 </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>网络 </translation>
    </message>
    <message>
        <source>NFT Collection</source>
        <translation>NFT 合集</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>所选钱包类型</translation>
    </message>
    <message>
        <source>Selected wallet</source>
        <translation>所选钱包</translation>
    </message>
    <message>
        <source>NFTs found</source>
        <translation>已找到的 NFT</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>排序方式</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Group collection</source>
        <translation>按合集分组</translation>
    </message>
    <message>
        <source>Type here to search NFTs...</source>
        <translation>在此输入以搜索 NFT...</translation>
    </message>
    <message>
        <source>NFT preview</source>
        <translation>NFT 预览</translation>
    </message>
    <message>
        <source>Hover over NFT to see a preview here (if available).</source>
        <translation>将鼠标悬停在 NFT 上即可在此预览（如有）。</translation>
    </message>
</context>
<context>
    <name>BigStakePoolList</name>
    <message>
        <source>Stake Pools</source>
        <translation>质押池</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>所选钱包类型</translation>
    </message>
    <message>
        <source>Type here to search stake pools...</source>
        <translation>在此输入以搜索质押池...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Retired</source>
        <translation>已退役</translation>
    </message>
    <message>
        <source>Retiring</source>
        <translation>即将退役</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>活跃</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Show empty pools</source>
        <translation>显示空池</translation>
    </message>
    <message>
        <source>Show saturated pools</source>
        <translation>显示已饱和的池</translation>
    </message>
    <message>
        <source>ID/HASH</source>
        <translation>ID/哈希</translation>
    </message>
    <message>
        <source>NAME/DESC.</source>
        <translation>名称/描述</translation>
    </message>
    <message>
        <source>FIXED COST</source>
        <translation>固定费用</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>利润率</translation>
    </message>
    <message>
        <source>SATURATION</source>
        <translation>饱和度</translation>
    </message>
</context>
<context>
    <name>BigTransactionsList</name>
    <message>
        <source>NFT ID: </source>
        <translation>NFT ID：</translation>
    </message>
    <message>
        <source>EXCHANGE IN PROGRESS</source>
        <translation>兑换进行中</translation>
    </message>
    <message>
        <source>EXCHANGED %1 TO %2</source>
        <translation>已将 %1 兑换为 %2</translation>
    </message>
    <message>
        <source>EXCHANGE REFUNDED</source>
        <translation>兑换已退款</translation>
    </message>
    <message>
        <source>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</source>
        <translation>点击此处 - 需要进行兑换验证</translation>
    </message>
    <message>
        <source>SENT TOKEN</source>
        <translation>已发送代币</translation>
    </message>
    <message>
        <source>RECEIVED TOKEN</source>
        <translation>已接收代币</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>创建账户</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>委托</translation>
    </message>
    <message>
        <source>DRep ACTION</source>
        <translation>DRep 操作</translation>
    </message>
    <message>
        <source>APPROVE</source>
        <translation>授权</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>转出</translation>
    </message>
    <message>
        <source>SENT NFT</source>
        <translation>已发送 NFT</translation>
    </message>
    <message>
        <source>RECEIVED NFT</source>
        <translation>已接收 NFT</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>EXCHANGE</source>
        <translation>兑换</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>There was an error writing to </source>
        <translation>写入时出错：</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.</source>
        <translation>此笔交易已被兑换服务商暂扣。对方要求您提交个人信息以验证身份。</translation>
    </message>
    <message>
        <source>Please send an email with the following information:</source>
        <translation>请发送一封包含以下信息的电子邮件：</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transaction ID&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;交易 ID&lt;/b&gt;：%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;To&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;收款方&lt;/b&gt;：%1</translation>
    </message>
    <message>
        <source>and you will be contacted by the exchange staff.</source>
        <translation>之后兑换服务商的工作人员会与您联系。</translation>
    </message>
    <message>
        <source>KYC Required</source>
        <translation>需要 KYC 验证</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>交易</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>所选钱包类型</translation>
    </message>
    <message>
        <source>No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1</source>
        <translation>此钱包类型无法显示交易记录，但仍可发送、接收和查看余额。%1</translation>
    </message>
    <message>
        <source>Click here to learn more.</source>
        <translation>点击此处了解详情。</translation>
    </message>
    <message>
        <source>Type here to search transactions...</source>
        <translation>在此输入以搜索交易...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>待处理</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>已拒绝</translation>
    </message>
    <message>
        <source>Spam</source>
        <translation>垃圾交易</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Network action</source>
        <translation>网络操作</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Missing custom token definition</source>
        <translation>缺少自定义代币定义</translation>
    </message>
    <message>
        <source>Select a file to export to</source>
        <translation>选择要导出到的文件</translation>
    </message>
    <message>
        <source>Comma separated values files (*.csv)</source>
        <translation>逗号分隔值文件 (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Export of transaction data was cancelled.</source>
        <translation>交易数据导出已取消。</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>FEE</source>
        <translation>手续费</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>发送方</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>接收方</translation>
    </message>
    <message>
        <source>TX HASH</source>
        <translation>交易哈希</translation>
    </message>
    <message>
        <source>DATE &amp; TIME</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>Transactions list provided by %1</source>
        <translation>交易列表由 %1 提供</translation>
    </message>
    <message>
        <source>REPLACED</source>
        <translation>已被替换</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>未支付</translation>
    </message>
    <message>
        <source>Transaction data was exported successfully.</source>
        <translation>交易数据已成功导出。</translation>
    </message>
    <message>
        <source>SENT?</source>
        <translation>已发送？</translation>
    </message>
    <message>
        <source>NOT KNOWN</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>NOT SENT</source>
        <translation>未发送</translation>
    </message>
</context>
<context>
    <name>CameraSelector</name>
    <message>
        <source>Select camera</source>
        <translation>选择摄像头</translation>
    </message>
</context>
<context>
    <name>CurrencyAmount</name>
    <message>
        <source>Error(s):</source>
        <translation>错误：</translation>
    </message>
    <message>
        <source>Certificate error</source>
        <translation>证书错误</translation>
    </message>
    <message>
        <source>API rate limit reached</source>
        <translation>已达到 API 速率限制</translation>
    </message>
    <message>
        <source>Incomplete data</source>
        <translation>数据不完整</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>%1 网络</translation>
    </message>
    <message>
        <source>Network issues</source>
        <translation>网络问题</translation>
    </message>
    <message>
        <source>Click to edit %1 network settings!</source>
        <translation>点击编辑 %1 网络设置！</translation>
    </message>
    <message>
        <source>Connection issues, data is %1 %2</source>
        <translation>连接出现问题，数据%1 %2</translation>
    </message>
    <message>
        <source>limited</source>
        <translation>受限</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不适用</translation>
    </message>
    <message>
        <source>Partial amount, not all wallet data is currently available.</source>
        <translation>部分金额，当前并非所有钱包数据都可用。</translation>
    </message>
    <message>
        <source>Server not reached</source>
        <translation>无法连接服务器</translation>
    </message>
</context>
<context>
    <name>DReps</name>
    <message>
        <source>Delegated Representatives (DReps)</source>
        <translation>委托代表 (DRep)</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>所选钱包类型</translation>
    </message>
    <message>
        <source>Type here to search ID or name...</source>
        <translation>在此输入以搜索 ID 或名称...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>活跃</translation>
    </message>
    <message>
        <source>ID/Name</source>
        <translation>ID/名称</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>投票权</translation>
    </message>
</context>
<context>
    <name>DeviceData</name>
    <message>
        <source>The file is larger than %1 MB: it is not a settings file.</source>
        <translation>文件大于 %1 MB：它不是设置文件。</translation>
    </message>
    <message>
        <source>The file holds a text longer than %1 KB: it is not a settings file.</source>
        <translation>文件包含长度超过 %1 KB 的文本：它不是设置文件。</translation>
    </message>
    <message>
        <source>This file is not a settings file.</source>
        <translation>此文件不是设置文件。</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选器</translation>
    </message>
</context>
<context>
    <name>Functions</name>
    <message>
        <source>Transaction Aborted</source>
        <translation>交易已中止</translation>
    </message>
    <message>
        <source>No transaction will be possible because all funds are currently busy or not available.</source>
        <translation>由于所有资金当前均被占用或不可用，无法进行任何交易。</translation>
    </message>
    <message>
        <source>Cannot deposit %1 %2! Your balance is too low!</source>
        <translation>无法存入 %1 %2！您的余额不足！</translation>
    </message>
    <message>
        <source>The minimum amount is %1 %2</source>
        <translation>最低金额为 %1 %2</translation>
    </message>
    <message>
        <source>The maximum amount is %1 %2</source>
        <translation>最高金额为 %1 %2</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair.</source>
        <translation>此金额对于该兑换币对而言过高。</translation>
    </message>
    <message>
        <source>Insufficient fee funds in parent wallet</source>
        <translation>父钱包中用于支付手续费的资金不足</translation>
    </message>
    <message>
        <source>Cannot send %1 %2, the minimum amount is %3 %2.</source>
        <translation>无法发送 %1 %2，最低金额为 %3 %2。</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction.</source>
        <translation>资金不足，无法完成此交易。</translation>
    </message>
    <message>
        <source>You currently only have %1 %2 available to send from this wallet.</source>
        <translation>此钱包当前仅有 %1 %2 可供发送。</translation>
    </message>
    <message>
        <source>Insufficient funds for amount.</source>
        <translation>资金不足以支付该金额。</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction due to higher speedup fees.

Lower the amount or put additional funds in this wallet.</source>
        <translation>由于加速手续费较高，资金不足以完成此交易。

请降低金额或向此钱包中存入更多资金。</translation>
    </message>
    <message>
        <source>Insufficient funds for amount. %1 wallets need to reserve %2 %1.</source>
        <translation>资金不足以支付该金额。%1 钱包需要预留 %2 %1。</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction due to higher speedup fees.</source>
        <translation>由于加速手续费较高，资金不足以完成此交易。</translation>
    </message>
    <message>
        <source>Total amount (including current fees) in this wallet is too low for transaction.</source>
        <translation>此钱包中的总金额（含当前手续费）过低，无法进行交易。</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>CONVERT ALL</source>
        <translation>全部转换</translation>
    </message>
    <message>
        <source>APPROVE ALL</source>
        <translation>全部授权</translation>
    </message>
    <message>
        <source>TRANSFER ALL (APPROVED)</source>
        <translation>全部转账（已授权）</translation>
    </message>
    <message>
        <source>TRANSFER ALL</source>
        <translation>全部转账</translation>
    </message>
    <message>
        <source>SEND ALL</source>
        <translation>全部发送</translation>
    </message>
    <message>
        <source>Gas limit must not be empty, enter 21000 or more!</source>
        <translation>Gas 上限不能为空，请输入 21000 或更大的值！</translation>
    </message>
    <message>
        <source>Gas limit is too low!</source>
        <translation>Gas 上限过低！</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Error creating View only device. Error code: %1</source>
        <translation>创建仅查看设备时出错。错误代码：%1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>View only device successfully recreated.</source>
        <translation>已成功重新创建仅查看设备。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Kettara removed support for %1. You can still export your private keys to be used with other wallets. &lt;br&gt;&lt;br&gt;More details available </source>
        <translation>Kettara 已停止支持 %1。您仍可导出私钥，以便在其他钱包中使用。&lt;br&gt;&lt;br&gt;更多详情请见</translation>
    </message>
    <message>
        <source>here</source>
        <translation>此处</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>You are using an unsupported configuration and may encounter issues, please resolve this by updating your %1 to the latest version.</source>
        <translation>您正在使用不受支持的配置，可能会遇到问题。请将您的%1更新到最新版本以解决此问题。</translation>
    </message>
    <message>
        <source>firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>application</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Unknown currency¸ (-1)</source>
        <translation>未知币种 (-1)</translation>
    </message>
    <message>
        <source>our server status page</source>
        <translation>我们的服务器状态页面</translation>
    </message>
    <message>
        <source>You cancelled the action.</source>
        <translation>您已取消该操作。</translation>
    </message>
    <message>
        <source>The server could not be reached. Please check your network connection or %1.</source>
        <translation>无法连接服务器。请检查您的网络连接或查看%1。</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final CPU limit and has been rejected. Please adjust it.</source>
        <translation>提交的交易将超出您最终的 CPU 限额，已被拒绝。请调整交易。</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final RAM limit and has been rejected. Please adjust it.</source>
        <translation>提交的交易将超出您最终的 RAM 限额，已被拒绝。请调整交易。</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final Network limit and has been rejected. Please adjust it.</source>
        <translation>提交的交易将超出您最终的网络限额，已被拒绝。请调整交易。</translation>
    </message>
    <message>
        <source>The EOS node is overloaded, please try this transaction again later.</source>
        <translation>EOS 节点过载，请稍后重试此交易。</translation>
    </message>
    <message>
        <source>Your Kettara was disconnected during a sensitive operation, please immediately restore it from a backup! Wallets may be missing or corrupt.</source>
        <translation>您的 Kettara 在执行敏感操作时断开了连接，请立即从备份恢复！钱包可能已丢失或损坏。</translation>
    </message>
    <message>
        <source>Something went wrong while preparing the update. Please check your internet connection and try again or contact support if this persists</source>
        <translation>准备更新时出错。请检查您的互联网连接后重试；如果问题仍然存在，请联系支持团队</translation>
    </message>
    <message>
        <source>The server took too long to respond with the update data. Please try again later.</source>
        <translation>服务器返回更新数据的响应超时。请稍后重试。</translation>
    </message>
    <message>
        <source>You cancelled the update download.</source>
        <translation>您已取消下载更新。</translation>
    </message>
    <message>
        <source>Something went wrong while downloading the update. Please try again later or contact support if this persists.</source>
        <translation>下载更新时出错。请稍后重试；如果问题仍然存在，请联系支持团队。</translation>
    </message>
    <message>
        <source>There was and error while restoring from the backup. Please check the SD card.</source>
        <translation>从备份恢复时出错。请检查 SD 卡。</translation>
    </message>
    <message>
        <source>Your device is behaving maliciously, please do not continue using it and follow the instructions on </source>
        <translation>您的设备存在恶意行为，请勿继续使用，并按照以下网页上的说明操作：</translation>
    </message>
    <message>
        <source> this webpage</source>
        <translation> 此网页</translation>
    </message>
    <message>
        <source>The transaction was rejected for double-spend. You will have to wait for the previous transaction to complete.</source>
        <translation>该交易因双重支付被拒绝。您需要等待上一笔交易完成。</translation>
    </message>
    <message>
        <source>Gas limit and/or Gas price is too low, your transaction was rejected and your funds are untouched.</source>
        <translation>Gas 上限和/或 Gas 价格过低，您的交易已被拒绝，资金未受影响。</translation>
    </message>
    <message>
        <source>The transaction fee is too low, your transaction was rejected and your funds are untouched.</source>
        <translation>交易手续费过低，您的交易已被拒绝，资金未受影响。</translation>
    </message>
    <message>
        <source>The transaction was rejected for insufficient funds, your funds are untouched.</source>
        <translation>该交易因资金不足被拒绝，您的资金未受影响。</translation>
    </message>
    <message>
        <source>You are sending more than is available.</source>
        <translation>您发送的金额超过了可用余额。</translation>
    </message>
    <message>
        <source>Destination tag is required.</source>
        <translation>需要填写目标标签 (Destination tag)。</translation>
    </message>
    <message>
        <source>A wallet with that private key already exists!</source>
        <translation>使用该私钥的钱包已存在！</translation>
    </message>
    <message>
        <source>The SD card could not be found. Please check that the SD card is properly inserted.</source>
        <translation>未找到 SD 卡。请检查 SD 卡是否已正确插入。</translation>
    </message>
    <message>
        <source>Error creating backup. Your SD card might be damaged or corrupted.</source>
        <translation>创建备份时出错。您的 SD 卡可能已损坏。</translation>
    </message>
    <message>
        <source>Error creating backup. Kettara cannot write to the SD card because it is improperly formatted, please try a different SD card or reformat in FAT32.</source>
        <translation>创建备份时出错。SD 卡格式不正确，Kettara 无法写入。请更换 SD 卡或将其格式化为 FAT32。</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair, please try again with a lower amount or contact the exchange support.</source>
        <translation>此金额对于该兑换币对而言过高，请降低金额后重试，或联系兑换服务商的支持团队。</translation>
    </message>
    <message>
        <source>The exchange could could not be reached, please try again later.</source>
        <translation>无法连接兑换服务商，请稍后重试。</translation>
    </message>
    <message>
        <source>The wallet password or PIN was incorrect.</source>
        <translation>钱包密码或 PIN 码不正确。</translation>
    </message>
    <message>
        <source>The SD card was removed during the operation.</source>
        <translation>操作过程中 SD 卡被移除。</translation>
    </message>
    <message>
        <source>Can&apos;t create speed up transaction because the original transaction has already successfully completed.</source>
        <translation>无法创建加速交易，因为原交易已成功完成。</translation>
    </message>
    <message>
        <source>Can&apos;t create speed up transaction because of missing data. Try again in a couple of minutes.</source>
        <translation>由于缺少数据，无法创建加速交易。请几分钟后重试。</translation>
    </message>
    <message>
        <source>This amount is too high for this transaction, please try again with a lower amount.</source>
        <translation>此金额对于该交易而言过高，请降低金额后重试。</translation>
    </message>
    <message>
        <source>Wrong parameters!</source>
        <translation>参数错误！</translation>
    </message>
    <message>
        <source>You cancelled the action on your device.</source>
        <translation>您已在设备上取消该操作。</translation>
    </message>
    <message>
        <source>There was an error when copying your wallet (id: %1)</source>
        <translation>复制您的钱包（ID：%1）时出错</translation>
    </message>
    <message>
        <source>You took too long to confirm the action on your device.</source>
        <translation>您在设备上确认操作的时间过长。</translation>
    </message>
    <message>
        <source>Device didn&apos;t respond in time.</source>
        <translation>设备未及时响应。</translation>
    </message>
    <message>
        <source>Wrong password or PIN. Please try again.</source>
        <translation>密码或 PIN 码错误。请重试。</translation>
    </message>
    <message>
        <source>Internal Error. Please contact support and tell them what you were doing and give them this information: %1 0x%2</source>
        <translation>内部错误。请联系支持团队，说明您当时正在执行的操作，并提供以下信息：%1 0x%2</translation>
    </message>
    <message>
        <source>CRITICAL ALERT</source>
        <translation>严重警告</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>I ACKNOWLEDGE</source>
        <translation>我已知晓</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Compatibility Segwit (P2SH/P2WPKH)</source>
        <translation>兼容隔离见证 (P2SH/P2WPKH)</translation>
    </message>
    <message>
        <source>Bitcoin Cash New format</source>
        <translation>Bitcoin Cash 新格式</translation>
    </message>
    <message>
        <source>Legacy (P2PKH)</source>
        <translation>传统 (P2PKH)</translation>
    </message>
    <message>
        <source>Native Segwit Pubkey Hash (P2WPKH)</source>
        <translation>原生隔离见证公钥哈希 (P2WPKH)</translation>
    </message>
    <message>
        <source>Byron</source>
        <translation>Byron</translation>
    </message>
    <message>
        <source>Shelley</source>
        <translation>Shelley</translation>
    </message>
    <message>
        <source>XAddress</source>
        <translation>XAddress</translation>
    </message>
    <message>
        <source>Solana</source>
        <translation>Solana</translation>
    </message>
    <message>
        <source>Solana Token</source>
        <translation>Solana 代币</translation>
    </message>
    <message>
        <source>Velas Legacy</source>
        <translation>Velas 传统</translation>
    </message>
    <message>
        <source>Unknown Type(%1)</source>
        <translation>未知类型(%1)</translation>
    </message>
    <message>
        <source>Kettara is built with the following open-source software, fonts and pictures. Their notices and licences follow.</source>
        <translation>Kettara 使用了以下开源软件、字体和图片。其声明与许可证如下。</translation>
    </message>
    <message>
        <source>Kettara End-User Licence Agreement</source>
        <translation>Kettara 最终用户许可协议</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>This agreement is between Halvern (&quot;we&quot;) and you, the user of the Kettara hardware wallet and of this program. It lets you use the program with your Kettara. The program never holds your private keys: they stay on your device, and every transaction is confirmed on the device itself. Keep your backups and PINs safe; nobody, including us, can recover them for you.</source>
        <translation>本协议由 Halvern（“我们”）与您（Kettara 硬件钱包及本程序的用户）订立。本协议允许您将本程序与您的 Kettara 配合使用。本程序从不保存您的私钥：私钥始终保留在您的设备上，每笔交易均须在设备上确认。请妥善保管您的备份和 PIN 码；任何人（包括我们）都无法为您找回。</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>By installing or using the program you accept this agreement. If you do not accept it, do not install or use the program.</source>
        <translation>安装或使用本程序即表示您接受本协议。如果您不接受，请勿安装或使用本程序。</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>许可</translation>
    </message>
    <message>
        <source>We grant you a personal, non-exclusive, non-transferable licence to install and use the program on computers you own or control, for use with Kettara devices.</source>
        <translation>我们授予您一项个人的、非独占的、不可转让的许可，允许您在您拥有或控制的计算机上安装和使用本程序，以配合 Kettara 设备使用。</translation>
    </message>
    <message>
        <source>Restrictions</source>
        <translation>限制</translation>
    </message>
    <message>
        <source>You may not sell, rent or sublicense the program, remove its notices, or use it to break the law or to harm others. The open-source parts of the program remain under their own licences, which this agreement does not limit.</source>
        <translation>您不得出售、出租或再许可本程序，不得移除其中的声明，也不得利用本程序违反法律或伤害他人。本程序中的开源部分仍受其各自许可证的约束，本协议对此不作限制。</translation>
    </message>
    <message>
        <source>Privacy notices</source>
        <translation>隐私声明</translation>
    </message>
    <message>
        <source>To show balances, rates and history, the program asks our services and public block-chain services about the addresses of your wallets. It sends no private key, password or PIN. A debug log is sent to our support only when you choose to send it.</source>
        <translation>为显示余额、汇率和历史记录，本程序会向我们的服务以及公共区块链服务查询您钱包的地址。本程序不会发送任何私钥、密码或 PIN 码。仅当您选择发送调试日志时，调试日志才会发送给我们的支持团队。</translation>
    </message>
    <message>
        <source>Open-source notices</source>
        <translation>开源声明</translation>
    </message>
    <message>
        <source>The program includes open-source software, fonts and pictures. Their notices and licences are listed under Licences in the settings.</source>
        <translation>本程序包含开源软件、字体和图片。其声明与许可证列于设置中的“许可证”下。</translation>
    </message>
    <message>
        <source>Intellectual property notices</source>
        <translation>知识产权声明</translation>
    </message>
    <message>
        <source>The program, its name and its logos belong to Halvern or its licensors. Names of currencies and services belong to their owners.</source>
        <translation>本程序及其名称和标志归 Halvern 或其许可方所有。币种和服务的名称归其各自所有者所有。</translation>
    </message>
    <message>
        <source>Disclaimers and limitations of liability</source>
        <translation>免责声明与责任限制</translation>
    </message>
    <message>
        <source>The program is provided as it is, without warranties of any kind, as far as the law allows. Crypto-currency transactions cannot be undone; check every address and amount on your device before you confirm. As far as the law allows, we are not liable for lost funds, lost profits or indirect damages arising from the use of the program.</source>
        <translation>在法律允许的范围内，本程序按“现状”提供，不附带任何形式的保证。加密货币交易无法撤销；确认前请在设备上核对每个地址和金额。在法律允许的范围内，对于因使用本程序而导致的资金损失、利润损失或间接损害，我们不承担责任。</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>其他条款</translation>
    </message>
    <message>
        <source>If a part of this agreement is found unenforceable, the rest remains in force. We may update this agreement with new versions of the program; the program shows the new text for your acceptance.</source>
        <translation>如果本协议的某一部分被认定为不可执行，其余部分仍然有效。我们可能会随本程序的新版本更新本协议；届时本程序会显示新文本供您接受。</translation>
    </message>
    <message>
        <source>The gas price of this transaction is 0, so it was not given to your device to sign. Choose a gas price above 0 and try again.</source>
        <translation>此交易的 Gas 价格为 0，因此未交给您的设备签名。请选择大于 0 的 Gas 价格后重试。</translation>
    </message>
    <message>
        <source>The fee of this transaction is 0, so it was not given to your device to sign. Choose a fee above 0 and try again.</source>
        <translation>此交易的手续费为 0，因此未交给您的设备签名。请选择大于 0 的手续费后重试。</translation>
    </message>
    <message>
        <source>The answer of your device could not be read, so nothing was sent. Please try again.</source>
        <translation>无法读取您设备的应答，因此未发送任何内容。请重试。</translation>
    </message>
    <message>
        <source>The server could not be reached, so it is not known whether the signed transaction was sent. Look at the wallet&apos;s transactions before you send again, and check your network connection or %1.</source>
        <translation>无法连接服务器，因此无法确定已签名的交易是否已发送。再次发送前请查看钱包的交易，并检查您的网络连接或查看%1。</translation>
    </message>
    <message>
        <source>The server answered with an error, so the signed transaction was not sent: nothing was paid or replaced. Please try again later, or check %1.</source>
        <translation>服务器返回了错误，因此已签名的交易未发送：没有支付或替换任何内容。请稍后重试，或查看%1。</translation>
    </message>
    <message>
        <source>The server answered with an error. Please try again later, or check %1.</source>
        <translation>服务器返回了错误。请稍后重试，或查看%1。</translation>
    </message>
    <message>
        <source>The server could not be reached, so the signed transaction was not sent: nothing was paid or replaced. Please check your network connection or %1.</source>
        <translation>无法连接服务器，因此已签名的交易未发送：没有支付或替换任何内容。请检查您的网络连接或查看%1。</translation>
    </message>
    <message>
        <source>The network refused the transaction, so nothing was paid or replaced: %1</source>
        <translation>网络拒绝了该交易，因此没有支付或替换任何内容：%1</translation>
    </message>
</context>
<context>
    <name>Handlers</name>
    <message>
        <source>Wallet password</source>
        <translation>钱包密码</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.</source>
        <translation>请输入密码，以验证钱包密码和 PIN 码是否正确。</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>验证钱包</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>需要在设备上操作</translation>
    </message>
    <message>
        <source>Please enter the wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>请在您的 Kettara 上输入钱包 PIN 码，以验证该钱包的密码和 PIN 码。</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>N/A</source>
        <translation>不适用</translation>
    </message>
    <message>
        <source>Click here for more info about %1</source>
        <translation>点击此处了解有关 %1 的更多信息</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>%1 网络</translation>
    </message>
    <message>
        <source>Customized %1 network settings!</source>
        <translation>已自定义 %1 网络设置！</translation>
    </message>
    <message>
        <source>Details not available.</source>
        <translation>暂无详细信息。</translation>
    </message>
    <message>
        <source>24H range</source>
        <translation>24 小时价格区间</translation>
    </message>
    <message>
        <source>Market cap</source>
        <translation>市值</translation>
    </message>
    <message>
        <source>24 hour trading volume</source>
        <translation>24 小时交易量</translation>
    </message>
    <message>
        <source>Fully diluted valuation</source>
        <translation>完全稀释估值</translation>
    </message>
    <message>
        <source>Circulating supply</source>
        <translation>流通量</translation>
    </message>
    <message>
        <source>Total supply</source>
        <translation>总供应量</translation>
    </message>
    <message>
        <source>%1 price chart (%2)</source>
        <translation>%1 价格走势图 (%2)</translation>
    </message>
    <message>
        <source>Last updated %2. Currency %1</source>
        <translation>最后更新于 %2。币种 %1</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 小时</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>周</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Provided By %1</source>
        <translation>由 %1 提供</translation>
    </message>
</context>
<context>
    <name>Init</name>
    <message>
        <source>Tx ID: </source>
        <translation>交易 ID：</translation>
    </message>
    <message>
        <source>%3: %1
(%2)</source>
        <translation>%3：%1
(%2)</translation>
    </message>
    <message>
        <source>%2: %1</source>
        <translation>%2：%1</translation>
    </message>
    <message>
        <source>Abstain from voting</source>
        <translation>弃权</translation>
    </message>
    <message>
        <source>No confidence vote</source>
        <translation>不信任投票</translation>
    </message>
    <message>
        <source>Vote for dRep
%1</source>
        <translation>投票给 DRep
%1</translation>
    </message>
</context>
<context>
    <name>KtBackup</name>
    <message>
        <source>DEVICE ACTION REQUIRED</source>
        <translation>需要在设备上操作</translation>
    </message>
    <message>
        <source>Please follow the instructions on your device to continue the backup.</source>
        <translation>请按照设备上的说明继续备份。</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>备份失败</translation>
    </message>
    <message>
        <source>Your backup failed with an error: %1</source>
        <translation>备份失败，错误：%1</translation>
    </message>
    <message>
        <source>Update View only device?</source>
        <translation>更新仅查看设备？</translation>
    </message>
    <message>
        <source>View only device was detected. Do you want to update it to reflect current backup?</source>
        <translation>检测到仅查看设备。是否要更新该设备以反映当前备份？</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Enter your new password for View only mode. This password will be used to unlock your device in View only mode.</source>
        <translation>请输入仅查看模式的新密码。该密码将用于在仅查看模式下解锁您的设备。</translation>
    </message>
    <message>
        <source>Backup name</source>
        <translation>备份名称</translation>
    </message>
    <message>
        <source>Please pick a name for your backup</source>
        <translation>请为您的备份选择一个名称</translation>
    </message>
    <message>
        <source>GENERATING BACKUP</source>
        <translation>正在生成备份</translation>
    </message>
    <message>
        <source>Please wait ... </source>
        <translation>请稍候... </translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>备份成功</translation>
    </message>
    <message>
        <source>Your backup completed successfully.</source>
        <translation>您的备份已成功完成。</translation>
    </message>
    <message>
        <source>Your backup completed successfully. Please remove the MicroSD card from the Kettara and store it someplace safe. Remember that the encryption on the MicroSD is only as strong as your password/PIN combination!</source>
        <translation>您的备份已成功完成。请从 Kettara 中取出 MicroSD 卡并存放在安全的地方。请记住，MicroSD 卡上的加密强度取决于您的密码/PIN 码组合！</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>SD 卡</translation>
    </message>
    <message>
        <source>Backs up your ENCRYPTED wallet data to an &lt;b&gt;SD card&lt;/b&gt;. Before you backup, make sure your Kettara has an SD card inserted.</source>
        <translation>将您经过加密的钱包数据备份到 &lt;b&gt;SD 卡&lt;/b&gt;。备份前，请确保您的 Kettara 已插入 SD 卡。</translation>
    </message>
    <message>
        <source>This &lt;b&gt;WILL&lt;/b&gt; mark your wallets as backed up.</source>
        <translation>此操作&lt;b&gt;会&lt;/b&gt;将您的钱包标记为已备份。</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Backs up your ENCRYPTED wallet data to a series of &lt;b&gt;QR codes&lt;/b&gt;. Once printed these can be stored in a secure location.</source>
        <translation>将您经过加密的钱包数据备份为一组 &lt;b&gt;QR 码&lt;/b&gt;。打印后可将其存放在安全的地方。</translation>
    </message>
    <message>
        <source>This &lt;b&gt;WILL NOT&lt;/b&gt; mark your wallets as backed up. </source>
        <translation>此操作&lt;b&gt;不会&lt;/b&gt;将您的钱包标记为已备份。</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>了解更多</translation>
    </message>
</context>
<context>
    <name>KtComboBoxSearch</name>
    <message>
        <source>Type here to search</source>
        <translation>在此输入以搜索</translation>
    </message>
</context>
<context>
    <name>KtCurrencies</name>
    <message>
        <source>Unknown ID: 0x</source>
        <translation>未知 ID：0x</translation>
    </message>
</context>
<context>
    <name>KtCustomNetworksSettings</name>
    <message>
        <source>Editing %1</source>
        <translation>正在编辑 %1</translation>
    </message>
    <message>
        <source>Chain ID shouldn&apos;t be empty!</source>
        <translation>链 ID 不能为空！</translation>
    </message>
    <message>
        <source>Chain ID is too large!</source>
        <translation>链 ID 过大！</translation>
    </message>
    <message>
        <source>Network name shouldn&apos;t be empty!</source>
        <translation>网络名称不能为空！</translation>
    </message>
    <message>
        <source>RPC URL shouldn&apos;t be empty!</source>
        <translation>RPC URL 不能为空！</translation>
    </message>
    <message>
        <source>Symbol shouldn&apos;t be empty!</source>
        <translation>符号不能为空！</translation>
    </message>
    <message>
        <source>Decimal places shouldn&apos;t be empty!</source>
        <translation>小数位数不能为空！</translation>
    </message>
    <message>
        <source>Decimal places shouldn&apos;t be more than 77!</source>
        <translation>小数位数不能超过 77！</translation>
    </message>
    <message>
        <source>Network with this chain ID already exists!</source>
        <translation>使用此链 ID 的网络已存在！</translation>
    </message>
    <message>
        <source>Invalid number of decimals.</source>
        <translation>小数位数无效。</translation>
    </message>
    <message>
        <source>RPC URL is invalid!</source>
        <translation>RPC URL 无效！</translation>
    </message>
    <message>
        <source>Chain ID is invalid! RPC returned ID %1.</source>
        <translation>链 ID 无效！RPC 返回的 ID 为 %1。</translation>
    </message>
    <message>
        <source>API key is invalid!</source>
        <translation>API 密钥无效！</translation>
    </message>
    <message>
        <source>Warning: explorer URL is invalid! Only basic wallet info will be available.</source>
        <translation>警告：浏览器 URL 无效！仅可使用基本钱包信息。</translation>
    </message>
    <message>
        <source>Network successfully added.</source>
        <translation>网络已成功添加。</translation>
    </message>
    <message>
        <source>Network successfully updated.</source>
        <translation>网络已成功更新。</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>An error has occured, please contact support and give them this information: 0x%1</source>
        <translation>发生错误，请联系支持团队并提供以下信息：0x%1</translation>
    </message>
    <message>
        <source>(modified)</source>
        <translation>（已修改）</translation>
    </message>
    <message>
        <source>(predefined)</source>
        <translation>（预定义）</translation>
    </message>
    <message>
        <source>Network settings successfully reset.</source>
        <translation>网络设置已成功重置。</translation>
    </message>
    <message>
        <source>Remove %1 Network</source>
        <translation>移除 %1 网络</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this network? This will also remove all custom token definitions on this network.</source>
        <translation>确定要移除此网络吗？这也会移除该网络上的所有自定义代币定义。</translation>
    </message>
    <message>
        <source>Network successfully removed.</source>
        <translation>网络已成功移除。</translation>
    </message>
    <message>
        <source>Select network</source>
        <translation>选择网络</translation>
    </message>
    <message>
        <source>Add new custom network</source>
        <translation>添加新的自定义网络</translation>
    </message>
    <message>
        <source>Adding new custom network</source>
        <translation>正在添加新的自定义网络</translation>
    </message>
    <message>
        <source>Chain ID (required):</source>
        <translation>链 ID（必填）：</translation>
    </message>
    <message>
        <source>Can&apos;t change value on predefined network</source>
        <translation>无法更改预定义网络的值</translation>
    </message>
    <message>
        <source>Please enter Chain ID here, only numbers, no white spaces!</source>
        <translation>请在此输入链 ID，仅限数字，不含空格！</translation>
    </message>
    <message>
        <source>Search EVM networks</source>
        <translation>搜索 EVM 网络</translation>
    </message>
    <message>
        <source>Enter Network name/Chain ID</source>
        <translation>输入网络名称/链 ID</translation>
    </message>
    <message>
        <source>Include Testnets</source>
        <translation>包括测试网</translation>
    </message>
    <message>
        <source>Test network</source>
        <translation>测试网络</translation>
    </message>
    <message>
        <source>Deprecated network</source>
        <translation>已弃用的网络</translation>
    </message>
    <message>
        <source>Incubating network</source>
        <translation>孵化中的网络</translation>
    </message>
    <message>
        <source>Network name (required):</source>
        <translation>网络名称（必填）：</translation>
    </message>
    <message>
        <source>Please enter network name here</source>
        <translation>请在此输入网络名称</translation>
    </message>
    <message>
        <source>RPC URL (required):</source>
        <translation>RPC URL（必填）：</translation>
    </message>
    <message>
        <source>Leave empty to use default RPC URL</source>
        <translation>留空则使用默认 RPC URL</translation>
    </message>
    <message>
        <source>Please enter RPC URL here</source>
        <translation>请在此输入 RPC URL</translation>
    </message>
    <message>
        <source>Select RPC URL</source>
        <translation>选择 RPC URL</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>响应时间</translation>
    </message>
    <message>
        <source>RPC blockheight not up to date.</source>
        <translation>RPC 区块高度不是最新的。</translation>
    </message>
    <message>
        <source>Unreachable</source>
        <translation>无法访问</translation>
    </message>
    <message>
        <source>Symbol (required):</source>
        <translation>符号（必填）：</translation>
    </message>
    <message>
        <source>Please enter symbol here</source>
        <translation>请在此输入符号</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>小数位数：</translation>
    </message>
    <message>
        <source>Please enter decimal places here</source>
        <translation>请在此输入小数位数</translation>
    </message>
    <message>
        <source>Explorer URL (optional):</source>
        <translation>浏览器 URL（可选）：</translation>
    </message>
    <message>
        <source>Leave empty to use default explorer URL</source>
        <translation>留空则使用默认浏览器 URL</translation>
    </message>
    <message>
        <source>Please enter explorer URL here</source>
        <translation>请在此输入浏览器 URL</translation>
    </message>
    <message>
        <source>API key (optional):</source>
        <translation>API 密钥（可选）：</translation>
    </message>
    <message>
        <source>Please enter %1API key here, if you have it</source>
        <translation>如有%1API 密钥，请在此输入</translation>
    </message>
    <message>
        <source>Update network</source>
        <translation>更新网络</translation>
    </message>
    <message>
        <source>Save network</source>
        <translation>保存网络</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>恢复默认设置</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KtCustomTokens</name>
    <message>
        <source>Symbol</source>
        <translation>符号</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>合约地址</translation>
    </message>
    <message>
        <source>Token address</source>
        <translation>代币地址</translation>
    </message>
    <message>
        <source>No wallets detected</source>
        <translation>未检测到钱包</translation>
    </message>
    <message>
        <source>Select network</source>
        <translation>选择网络</translation>
    </message>
    <message>
        <source>Selected network</source>
        <translation>所选网络</translation>
    </message>
    <message>
        <source>Select token type</source>
        <translation>选择代币类型</translation>
    </message>
    <message>
        <source>Selected token type</source>
        <translation>所选代币类型</translation>
    </message>
    <message>
        <source>Select token</source>
        <translation>选择代币</translation>
    </message>
    <message>
        <source>Selected token</source>
        <translation>所选代币</translation>
    </message>
    <message>
        <source>Add new custom %1 token</source>
        <translation>添加新的自定义 %1 代币</translation>
    </message>
    <message>
        <source>Please enter %1 here</source>
        <translation>请在此输入%1</translation>
    </message>
    <message>
        <source>Searching for symbol information...</source>
        <translation>正在搜索符号信息...</translation>
    </message>
    <message>
        <source>Searching for contract information...</source>
        <translation>正在搜索合约信息...</translation>
    </message>
    <message>
        <source>The following information was auto-obtained from the blockchain:</source>
        <translation>以下信息已自动从区块链获取：</translation>
    </message>
    <message>
        <source>Some fields could not be auto-obtained, please enter that information manually.</source>
        <translation>部分字段无法自动获取，请手动输入相关信息。</translation>
    </message>
    <message>
        <source>Could not fetch contract data, please enter information manually.</source>
        <translation>无法获取合约数据，请手动输入信息。</translation>
    </message>
    <message>
        <source>Unsupported token type.</source>
        <translation>不支持的代币类型。</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>小数位数：</translation>
    </message>
    <message>
        <source>Full name:</source>
        <translation>全称：</translation>
    </message>
    <message>
        <source>Short name / Ticker:</source>
        <translation>简称/代码：</translation>
    </message>
    <message>
        <source>A token with that name already exists.</source>
        <translation>同名代币已存在。</translation>
    </message>
    <message>
        <source>Invalid number of decimals.</source>
        <translation>小数位数无效。</translation>
    </message>
    <message>
        <source>A token with that Short Name/Ticker already exists.</source>
        <translation>使用该简称/代码的代币已存在。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>An unknown error has occured, please contact support and give them this information: 0x%1</source>
        <translation>发生未知错误，请联系支持团队并提供以下信息：0x%1</translation>
    </message>
    <message>
        <source>Adding new token</source>
        <translation>正在添加新代币</translation>
    </message>
    <message>
        <source>Editing: %1</source>
        <translation>正在编辑：%1</translation>
    </message>
    <message>
        <source>That is not a valid %1 %2.</source>
        <translation>这不是有效的 %1 %2。</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>自定义代币定义</translation>
    </message>
    <message>
        <source>No wallets of this type exist.</source>
        <translation>不存在此类型的钱包。</translation>
    </message>
    <message>
        <source>This token type is not supported.</source>
        <translation>不支持此代币类型。</translation>
    </message>
    <message>
        <source>Token deprecated!</source>
        <translation>代币已弃用！</translation>
    </message>
    <message>
        <source>It seems this token is deprecated and no longer in use or it has moved to it&apos;s own blockchain!</source>
        <translation>此代币似乎已被弃用、不再使用，或已迁移到其自己的区块链！</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>点击此处</translation>
    </message>
    <message>
        <source> for more information.</source>
        <translation>了解详情。</translation>
    </message>
    <message>
        <source>Would you like to continue regardless?</source>
        <translation>仍要继续吗？</translation>
    </message>
    <message>
        <source>Please enter the number of decimal places</source>
        <translation>请输入小数位数</translation>
    </message>
    <message>
        <source>Invalid number of decimal places</source>
        <translation>小数位数无效</translation>
    </message>
    <message>
        <source>Please enter the full name</source>
        <translation>请输入全称</translation>
    </message>
    <message>
        <source>Please enter the short name</source>
        <translation>请输入简称</translation>
    </message>
    <message>
        <source>Please first select token network</source>
        <translation>请先选择代币网络</translation>
    </message>
    <message>
        <source>Custom token created successfully.</source>
        <translation>自定义代币已成功创建。</translation>
    </message>
    <message>
        <source>Custom token saved successfully.</source>
        <translation>自定义代币已成功保存。</translation>
    </message>
    <message>
        <source>internal error TZVR -1</source>
        <translation>内部错误 TZVR -1</translation>
    </message>
    <message>
        <source>Already exists!</source>
        <translation>已存在！</translation>
    </message>
    <message>
        <source>A token with this contract address already exists named &apos;%1&apos;.

 Would you like to enable it instead?</source>
        <translation>使用此合约地址的代币已存在，名称为“%1”。

是否要改为启用该代币？</translation>
    </message>
    <message>
        <source>Token %1 was enabled</source>
        <translation>代币 %1 已启用</translation>
    </message>
    <message>
        <source>A token with this contract address already exists!</source>
        <translation>使用此合约地址的代币已存在！</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Token %1 was not enabled</source>
        <translation>代币 %1 未启用</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this token? This will not affect the token balance and you can always re-add it later.</source>
        <translation>确定要移除此代币吗？这不会影响代币余额，您以后随时可以重新添加。</translation>
    </message>
    <message>
        <source>Token successfully removed.</source>
        <translation>代币已成功移除。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Auto detect</source>
        <translation>自动检测</translation>
    </message>
    <message>
        <source>Searching for new token definitions... please wait!</source>
        <translation>正在搜索新的代币定义... 请稍候！</translation>
    </message>
    <message>
        <source>No new custom token definitions were found.</source>
        <translation>未找到新的自定义代币定义。</translation>
    </message>
    <message>
        <source>Select network first</source>
        <translation>请先选择网络</translation>
    </message>
    <message>
        <source>Automatic detection not available on %1 network</source>
        <translation>%1 网络不支持自动检测</translation>
    </message>
    <message>
        <source>Save Token</source>
        <translation>保存代币</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>原生</translation>
    </message>
</context>
<context>
    <name>KtDataView</name>
    <message>
        <source>N/A</source>
        <translation>不适用</translation>
    </message>
    <message>
        <source>INVALID ACCOUNT NAME!</source>
        <translation>账户名称无效！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>暂无可用的质押池！请稍后重试。</translation>
    </message>
    <message>
        <source>The wallet is no longer on the device.</source>
        <translation>该钱包已不在设备上。</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>需要在设备上操作</translation>
    </message>
    <message>
        <source>Confirm the new wallet name on your Kettara</source>
        <translation>请在您的 Kettara 上确认新的钱包名称</translation>
    </message>
    <message>
        <source>Collection: %1</source>
        <translation>合集：%1</translation>
    </message>
    <message>
        <source>Collection name: </source>
        <translation>合集名称：</translation>
    </message>
    <message>
        <source>Collection ID: </source>
        <translation>合集 ID：</translation>
    </message>
    <message>
        <source>You haven&apos;t selected a delegate type for this KtListView or it doesn&apos;t exists!</source>
        <translation>您尚未为此 KtListView 选择委托类型，或该类型不存在！</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>%1 网络</translation>
    </message>
</context>
<context>
    <name>KtEditMenu</name>
    <message>
        <source>Cut %1</source>
        <translation>剪切 %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>复制 %1</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <translation>粘贴 %1</translation>
    </message>
</context>
<context>
    <name>KtExportSettings</name>
    <message>
        <source>Please choose which settings do you wish to export:</source>
        <translation>请选择要导出的设置：</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好设置</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>自定义代币</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>自定义网络</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>显示/隐藏的币种</translation>
    </message>
    <message>
        <source>View only device</source>
        <translation>仅查看设备</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <source>Select at leat one setting type to export</source>
        <translation>请至少选择一种要导出的设置类型</translation>
    </message>
    <message>
        <source>Generate QRs</source>
        <translation>生成 QR 码</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Error creating export data. (DD %1)</source>
        <translation>创建导出数据时出错。(DD %1)</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>请选择文件</translation>
    </message>
    <message>
        <source>Kettara Settings (*.kettaraSettings)</source>
        <translation>Kettara 设置 (*.kettaraSettings)</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Settings file has been saved.</source>
        <translation>设置文件已保存。</translation>
    </message>
    <message>
        <source>Saving settings file has failed.</source>
        <translation>保存设置文件失败。</translation>
    </message>
</context>
<context>
    <name>KtFiatCurrencies</name>
    <message>
        <source>Euro</source>
        <translation>欧元</translation>
    </message>
    <message>
        <source>US dollar</source>
        <translation>美元</translation>
    </message>
    <message>
        <source>Japanese yen</source>
        <translation>日元</translation>
    </message>
    <message>
        <source>Chinese yuan</source>
        <translation>人民币</translation>
    </message>
    <message>
        <source>Russian ruble</source>
        <translation>俄罗斯卢布</translation>
    </message>
    <message>
        <source>Swiss franc</source>
        <translation>瑞士法郎</translation>
    </message>
    <message>
        <source>Australian dollar</source>
        <translation>澳大利亚元</translation>
    </message>
    <message>
        <source>Canadian dollar</source>
        <translation>加拿大元</translation>
    </message>
    <message>
        <source>Indian rupee</source>
        <translation>印度卢比</translation>
    </message>
    <message>
        <source>Hong Kong dollar</source>
        <translation>港元</translation>
    </message>
    <message>
        <source>South Korean won</source>
        <translation>韩元</translation>
    </message>
    <message>
        <source>South African rand</source>
        <translation>南非兰特</translation>
    </message>
    <message>
        <source>Mexican peso</source>
        <translation>墨西哥比索</translation>
    </message>
    <message>
        <source>Singapore dollar</source>
        <translation>新加坡元</translation>
    </message>
    <message>
        <source>Turkish lira</source>
        <translation>土耳其里拉</translation>
    </message>
    <message>
        <source>Brazilian real</source>
        <translation>巴西雷亚尔</translation>
    </message>
    <message>
        <source>Pound sterling</source>
        <translation>英镑</translation>
    </message>
    <message>
        <source>New Zealand dollar</source>
        <translation>新西兰元</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不适用</translation>
    </message>
</context>
<context>
    <name>KtImportSettings</name>
    <message>
        <source>Your settings were imported successfully!</source>
        <translation>您的设置已成功导入！</translation>
    </message>
    <message>
        <source>Importing data... please wait!</source>
        <translation>正在导入数据... 请稍候！</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Enter your new password for View only device. This password will be used to unlock your View only device.</source>
        <translation>请输入仅查看设备的新密码。该密码将用于解锁您的仅查看设备。</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Restores your exported settings from a file.</source>
        <translation>从文件恢复您导出的设置。</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Restores your settings from a series of printed QR codes. You will need access to a camera or photos of the pages.</source>
        <translation>从一组打印的 QR 码恢复您的设置。您需要使用摄像头或这些页面的照片。</translation>
    </message>
    <message>
        <source>The following settings can be imported:</source>
        <translation>可以导入以下设置：</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好设置</translation>
    </message>
    <message>
        <source>Import file doesn&apos;t contain data of this setting type</source>
        <translation>导入文件不包含此类设置的数据</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>自定义代币</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>自定义网络</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>显示/隐藏的币种</translation>
    </message>
    <message>
        <source>View only device</source>
        <translation>仅查看设备</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer. Please note, you may have to restart the Kettara Application when connecting a webcam.</source>
        <translation>请将网络摄像头连接到您的计算机。请注意，连接网络摄像头后，您可能需要重新启动 Kettara 应用程序。</translation>
    </message>
    <message>
        <source>IMPORTED %1/%2</source>
        <translation>已导入 %1/%2</translation>
    </message>
    <message>
        <source>Scan or import at least one image to view missing parts.</source>
        <translation>请至少扫描或导入一张图片，以查看缺少的部分。</translation>
    </message>
    <message>
        <source>You will need to scan all the parts. This one is still missing.</source>
        <translation>您需要扫描所有部分。这一部分仍然缺失。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>No suitable data detected</source>
        <translation>未检测到合适的数据</translation>
    </message>
    <message>
        <source>Select at leat one setting type to import</source>
        <translation>请至少选择一种要导入的设置类型</translation>
    </message>
    <message>
        <source>Load from image</source>
        <translation>从图片加载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>请选择文件</translation>
    </message>
    <message>
        <source>Kettara Settings (*.kettaraSettings)</source>
        <translation>Kettara 设置 (*.kettaraSettings)</translation>
    </message>
    <message>
        <source>Please choose a file containing QR Codes</source>
        <translation>请选择包含 QR 码的文件</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.gif *.bmp *.jpeg)</source>
        <translation>图片文件 (*.jpg *.png *.gif *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Error importing settings data. (File %1)</source>
        <translation>导入设置数据时出错。(File %1)</translation>
    </message>
</context>
<context>
    <name>KtNativeEventFilter</name>
    <message>
        <source>Select folder to save the files in</source>
        <translation>选择用于保存文件的文件夹</translation>
    </message>
</context>
<context>
    <name>KtPopup</name>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>更多信息</translation>
    </message>
</context>
<context>
    <name>KtPreferences</name>
    <message>
        <source>Don&apos;t use</source>
        <translation>不使用</translation>
    </message>
    <message>
        <source>Always use</source>
        <translation>始终使用</translation>
    </message>
    <message>
        <source>Use for current session</source>
        <translation>用于当前会话</translation>
    </message>
    <message>
        <source>Wipe &amp; Don&apos;t use</source>
        <translation>清除并停用</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Currently N/A</source>
        <translation>当前不可用</translation>
    </message>
    <message>
        <source>Update firmware first</source>
        <translation>请先更新固件</translation>
    </message>
    <message>
        <source>Set up in OS</source>
        <translation>请在操作系统中设置</translation>
    </message>
    <message>
        <source>Legacy (P2PKH)</source>
        <translation>传统 (P2PKH)</translation>
    </message>
    <message>
        <source>Compatibility Segwit (P2SH/P2WPKH)</source>
        <translation>兼容隔离见证 (P2SH/P2WPKH)</translation>
    </message>
    <message>
        <source>Native Segwit Pubkey Hash (P2WPKH)</source>
        <translation>原生隔离见证公钥哈希 (P2WPKH)</translation>
    </message>
    <message>
        <source>Select theme</source>
        <translation>选择主题</translation>
    </message>
    <message>
        <source>Comparison fiat</source>
        <translation>参考法币</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>AI Translated</source>
        <translation>AI 翻译</translation>
    </message>
    <message>
        <source>Use biometry</source>
        <translation>使用生物识别</translation>
    </message>
    <message>
        <source>By enabling biometric authentication (such as Touch ID, Face ID on macOS or Windows Hello on Windows), you consent to using your device’s built-in biometric security features to securely store and access your passwords.&lt;br&gt;</source>
        <translation>启用生物识别验证（例如 macOS 上的 Touch ID、Face ID 或 Windows 上的 Windows Hello）即表示您同意使用设备内置的生物识别安全功能来安全地存储和访问您的密码。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Your biometric data (fingerprint, facial recognition) is never shared with us and remains securely stored on your device.</source>
        <translation>您的生物识别数据（指纹、面部识别）绝不会与我们共享，并始终安全地存储在您的设备上。</translation>
    </message>
    <message>
        <source>This feature enhances security by allowing only you to access your stored credentials.</source>
        <translation>此功能仅允许您本人访问已存储的凭据，从而增强安全性。</translation>
    </message>
    <message>
        <source>You can disable biometric authentication at any time in your system settings or Kettara Desktop Application.</source>
        <translation>您可以随时在系统设置或 Kettara 桌面应用程序中停用生物识别验证。</translation>
    </message>
    <message>
        <source>By proceeding, you acknowledge and agree to use biometric authentication for password storage on this device.</source>
        <translation>继续操作即表示您知悉并同意在此设备上使用生物识别验证来存储密码。</translation>
    </message>
    <message>
        <source>Consent needed</source>
        <translation>需要您的同意</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>同意</translation>
    </message>
    <message>
        <source>I don&apos;t consent</source>
        <translation>我不同意</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>This will erase all currently stored biometry protected passwords and disable biometry! &lt;br&gt;&lt;br&gt;Are you sure?</source>
        <translation>这将清除当前存储的所有受生物识别保护的密码并停用生物识别！&lt;br&gt;&lt;br&gt;确定吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Advanced mode:</source>
        <translation>高级模式：</translation>
    </message>
    <message>
        <source>Bitcoin address type used</source>
        <translation>使用的 Bitcoin 地址类型</translation>
    </message>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Show currencies with no funds in portfolio:</source>
        <translation>在资产组合中显示无资金的币种：</translation>
    </message>
    <message>
        <source>Count in the balance of hidden wallets:</source>
        <translation>计入隐藏钱包的余额：</translation>
    </message>
    <message>
        <source>Automatic update check:</source>
        <translation>自动检查更新：</translation>
    </message>
    <message>
        <source>Enable WalletConnect:</source>
        <translation>启用 WalletConnect：</translation>
    </message>
    <message>
        <source>Enable wallet name lookups:</source>
        <translation>启用钱包名称查询：</translation>
    </message>
    <message>
        <source>Show banners on main screen:</source>
        <translation>在主屏幕上显示横幅：</translation>
    </message>
    <message>
        <source>Text zoom factor:</source>
        <translation>文字缩放比例：</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>缩放：</translation>
    </message>
    <message>
        <source>Confirmations until accepted:</source>
        <translation>交易生效所需确认数：</translation>
    </message>
    <message>
        <source>Confirmations: </source>
        <translation>确认数：</translation>
    </message>
    <message>
        <source>Warn me if fee exceeds:</source>
        <translation>手续费超过以下数额时提醒我：</translation>
    </message>
    <message>
        <source>Amount: </source>
        <translation>金额：</translation>
    </message>
    <message>
        <source>Inactivity auto log out after:</source>
        <translation>无操作自动登出时间：</translation>
    </message>
    <message>
        <source>Minutes: </source>
        <translation>分钟：</translation>
    </message>
    <message>
        <source>Log events on next application start:</source>
        <translation>下次启动应用程序时记录事件：</translation>
    </message>
    <message>
        <source>Select log folder:</source>
        <translation>选择日志文件夹：</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Open log folder:</source>
        <translation>打开日志文件夹：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Send log file to Kettara support:</source>
        <translation>将日志文件发送给 Kettara 支持团队：</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
</context>
<context>
    <name>KtQuickFileDialog</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>%1 is a folder: type a file&apos;s name.</source>
        <translation>%1 是文件夹：请输入文件名。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>%1 ends with a slash, so it names a folder: type a file&apos;s name.</source>
        <translation>%1 以斜杠结尾，表示文件夹：请输入文件名。</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 是文件，不是文件夹。</translation>
    </message>
</context>
<context>
    <name>KtRemoveBackup</name>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE? &lt;br&gt;&lt;br&gt;This operation can not be undone!</source>
        <translation>您确定要继续吗？&lt;br&gt;&lt;br&gt;此操作无法撤销！</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>需要在设备上操作</translation>
    </message>
    <message>
        <source>Confirm removing backup(s) on your Kettara.</source>
        <translation>请在您的 Kettara 上确认移除备份。</translation>
    </message>
    <message>
        <source>Failed to delete the following backups:</source>
        <translation>以下备份删除失败：</translation>
    </message>
    <message>
        <source>(Unnamed Backup)</source>
        <translation>（未命名备份）</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>All selected backups erased successfully.</source>
        <translation>所有选中的备份已成功清除。</translation>
    </message>
    <message>
        <source>CANCELLED</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Action was cancelled on your device.</source>
        <translation>已在您的设备上取消该操作。</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Failed to remove backup(s).</source>
        <translation>移除备份失败。</translation>
    </message>
    <message>
        <source>Missing SD Card</source>
        <translation>缺少 SD 卡</translation>
    </message>
    <message>
        <source>An SD card was not detected.</source>
        <translation>未检测到 SD 卡。</translation>
    </message>
    <message>
        <source>Reading MicroSD failed!</source>
        <translation>读取 MicroSD 卡失败！</translation>
    </message>
    <message>
        <source>Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it&apos;s inserted incorrectly.</source>
        <translation>未能成功读取 MicroSD 卡，这可能意味着卡已损坏，或插入方式不正确。</translation>
    </message>
    <message>
        <source>Please choose which backups do you wish to erase:</source>
        <translation>请选择要清除的备份：</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>未找到备份。</translation>
    </message>
    <message>
        <source>Loading backups...</source>
        <translation>正在加载备份...</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>清除选择</translation>
    </message>
    <message numerus="yes">
        <source>Erase %2 of %1 backup(s)</source>
        <comment>number of backups listed</comment>
        <translation>
            <numerusform>清除 %1 个备份中的 %2 个</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KtReplaceQuestion</name>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KtRestore</name>
    <message>
        <source>SD Card</source>
        <translation>SD 卡</translation>
    </message>
    <message>
        <source>Restores your wallet data from an SD card. Before you restore, make sure your Kettara has an SD card inserted.</source>
        <translation>从 SD 卡恢复您的钱包数据。恢复前，请确保您的 Kettara 已插入 SD 卡。</translation>
    </message>
    <message>
        <source>&lt;b&gt;WARNING:&lt;/b&gt; All data on your Kettara will be erased!</source>
        <translation>&lt;b&gt;警告：&lt;/b&gt;您的 Kettara 上的所有数据都将被清除！</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Restores your wallet data from a series of printed QR codes. You will need access to a camera or photos of the pages.</source>
        <translation>从一组打印的 QR 码恢复您的钱包数据。您需要使用摄像头或这些页面的照片。</translation>
    </message>
</context>
<context>
    <name>KtSearch</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>隐藏密码</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>Caps lock is on</source>
        <translation>大写锁定已开启</translation>
    </message>
</context>
<context>
    <name>KtSettings</name>
    <message>
        <source>The settings file could not be made</source>
        <translation>无法创建设置文件</translation>
    </message>
    <message>
        <source>The settings file is read-only</source>
        <translation>设置文件为只读</translation>
    </message>
    <message>
        <source>The device&apos;s identifier could not be read</source>
        <translation>无法读取设备的标识符</translation>
    </message>
</context>
<context>
    <name>KtShowHideCurrency</name>
    <message>
        <source>Core Currencies</source>
        <translation>核心币种</translation>
    </message>
    <message>
        <source>Core Ethereum Tokens</source>
        <translation>核心 Ethereum 代币</translation>
    </message>
    <message>
        <source>Ethereum Custom Tokens</source>
        <translation>Ethereum 自定义代币</translation>
    </message>
    <message>
        <source>Ethereum Test Custom Tokens</source>
        <translation>Ethereum 测试网自定义代币</translation>
    </message>
    <message>
        <source>Polygon Custom Tokens</source>
        <translation>Polygon 自定义代币</translation>
    </message>
    <message>
        <source>Polygon Test Custom Tokens</source>
        <translation>Polygon 测试网自定义代币</translation>
    </message>
    <message>
        <source>BNB Smart Chain Custom Tokens</source>
        <translation>BNB Smart Chain 自定义代币</translation>
    </message>
    <message>
        <source>BNB Smart Chain Test Custom Tokens</source>
        <translation>BNB Smart Chain 测试网自定义代币</translation>
    </message>
    <message>
        <source>Huobi Custom Tokens</source>
        <translation>Huobi 自定义代币</translation>
    </message>
    <message>
        <source>Huobi Test Custom Tokens</source>
        <translation>Huobi 测试网自定义代币</translation>
    </message>
    <message>
        <source>Fantom Custom Tokens</source>
        <translation>Fantom 自定义代币</translation>
    </message>
    <message>
        <source>Fantom Test Custom Tokens</source>
        <translation>Fantom 测试网自定义代币</translation>
    </message>
    <message>
        <source>Cronos Custom Tokens</source>
        <translation>Cronos 自定义代币</translation>
    </message>
    <message>
        <source>Cronos Test Custom Tokens</source>
        <translation>Cronos 测试网自定义代币</translation>
    </message>
    <message>
        <source>Avalanche C-Chain Custom Tokens</source>
        <translation>Avalanche C-Chain 自定义代币</translation>
    </message>
    <message>
        <source>Avalanche C-Chain Test Custom Tokens</source>
        <translation>Avalanche C-Chain 测试网自定义代币</translation>
    </message>
    <message>
        <source>BNB Beacon Chain Custom Tokens</source>
        <translation>BNB Beacon Chain 自定义代币</translation>
    </message>
    <message>
        <source>BNB Beacon Chain Test Custom Tokens</source>
        <translation>BNB Beacon Chain 测试网自定义代币</translation>
    </message>
    <message>
        <source>Cardano Custom Tokens</source>
        <translation>Cardano 自定义代币</translation>
    </message>
    <message>
        <source>Cardano Test Custom Tokens</source>
        <translation>Cardano 测试网自定义代币</translation>
    </message>
    <message>
        <source>Solana Custom Tokens</source>
        <translation>Solana 自定义代币</translation>
    </message>
    <message>
        <source>Solana Test Custom Tokens</source>
        <translation>Solana 测试网自定义代币</translation>
    </message>
    <message>
        <source>Velas Custom Tokens</source>
        <translation>Velas 自定义代币</translation>
    </message>
    <message>
        <source>Velas Test Custom Tokens</source>
        <translation>Velas 测试网自定义代币</translation>
    </message>
    <message>
        <source>Velas Native Custom Tokens</source>
        <translation>Velas 原生自定义代币</translation>
    </message>
    <message>
        <source>Velas Native Test Custom Tokens</source>
        <translation>Velas 原生测试网自定义代币</translation>
    </message>
    <message>
        <source>Tron Custom Tokens</source>
        <translation>Tron 自定义代币</translation>
    </message>
    <message>
        <source>Tron Test Custom Tokens</source>
        <translation>Tron 测试网自定义代币</translation>
    </message>
    <message>
        <source>Custom Networks</source>
        <translation>自定义网络</translation>
    </message>
    <message>
        <source>Custom Networks Tokens</source>
        <translation>自定义网络代币</translation>
    </message>
    <message>
        <source>Type here to search currencies...</source>
        <translation>在此输入以搜索币种...</translation>
    </message>
    <message>
        <source>You must disable %1 tokens first!</source>
        <translation>您必须先停用 %1 代币！</translation>
    </message>
</context>
<context>
    <name>KtTransactions</name>
    <message>
        <source> - rate limit reached!</source>
        <translation> - 已达到速率限制！</translation>
    </message>
</context>
<context>
    <name>KtUpdateFirmware</name>
    <message>
        <source>Current device firmware: %1</source>
        <translation>当前设备固件：%1</translation>
    </message>
    <message>
        <source>Check for firmware update</source>
        <translation>检查固件更新</translation>
    </message>
</context>
<context>
    <name>KtUpdateSoftware</name>
    <message>
        <source>Current application version: %1</source>
        <translation>当前应用程序版本：%1</translation>
    </message>
    <message>
        <source>Check for software update</source>
        <translation>检查软件更新</translation>
    </message>
</context>
<context>
    <name>KtValue</name>
    <message>
        <source>Illegal multiplier</source>
        <translation>无效的乘数</translation>
    </message>
</context>
<context>
    <name>KtValueFiat</name>
    <message>
        <source>N/A</source>
        <translation>不适用</translation>
    </message>
</context>
<context>
    <name>KtViewOnly</name>
    <message>
        <source>Create, update or remove Kettara View only device.&lt;br&gt;&lt;br&gt;This option will allow you to see all your crypto currency wallets without connecting the actual Kettara device (with limited functionality - see below).&lt;br&gt;&lt;br&gt;This will only copy public wallet addresses. Private keys will remain safely on your Kettara device.</source>
        <translation>创建、更新或移除 Kettara 仅查看设备。&lt;br&gt;&lt;br&gt;此选项可让您在不连接实际 Kettara 设备的情况下查看所有加密货币钱包（功能有限，详见下文）。&lt;br&gt;&lt;br&gt;此操作仅复制公开的钱包地址。私钥将安全地保留在您的 Kettara 设备上。</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>了解更多</translation>
    </message>
    <message>
        <source>View only mode features:</source>
        <translation>仅查看模式功能：</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>资产组合</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>购买</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>兑换</translation>
    </message>
    <message>
        <source>My NFTs</source>
        <translation>我的 NFT</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>仅查看</translation>
    </message>
    <message>
        <source>Add wallet</source>
        <translation>添加钱包</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Update View only device</source>
        <translation>更新仅查看设备</translation>
    </message>
    <message>
        <source>Create View only device</source>
        <translation>创建仅查看设备</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Enter your new password for View only device. This password will be used to unlock your View only device.</source>
        <translation>请输入仅查看设备的新密码。该密码将用于解锁您的仅查看设备。</translation>
    </message>
    <message>
        <source>Remove View only device</source>
        <translation>移除仅查看设备</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Error removing View only device. Error code: %1</source>
        <translation>移除仅查看设备时出错。错误代码：%1</translation>
    </message>
    <message>
        <source>Device removed</source>
        <translation>设备已移除</translation>
    </message>
    <message>
        <source>View only device was removed.</source>
        <translation>仅查看设备已移除。</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>You are sure you want to remove View only device?</source>
        <translation>确定要移除仅查看设备吗？</translation>
    </message>
</context>
<context>
    <name>KtWarningWindow</name>
    <message>
        <source>You must enable Advanced mode to use this feature.</source>
        <translation>您必须启用高级模式才能使用此功能。</translation>
    </message>
    <message>
        <source>Open Preferences</source>
        <translation>打开偏好设置</translation>
    </message>
</context>
<context>
    <name>LockedScreenClassic</name>
    <message>
        <source>Kettara %1  [%2]</source>
        <translation>Kettara %1  [%2]</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>需要在设备上操作</translation>
    </message>
    <message>
        <source>Enter your global PIN on selected device</source>
        <translation>请在所选设备上输入您的全局 PIN 码</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>There&apos;s another global password already stored. Do you want to replace it with currently entered password?</source>
        <translation>已存储了另一个全局密码。是否要将其替换为当前输入的密码？</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Incorrect password or PIN</source>
        <translation>密码或 PIN 码错误</translation>
    </message>
    <message>
        <source>Either your global password or global PIN was incorrect, please try again</source>
        <translation>您的全局密码或全局 PIN 码不正确，请重试</translation>
    </message>
    <message>
        <source>Choose device</source>
        <translation>选择设备</translation>
    </message>
    <message>
        <source>Welcome to your Kettara</source>
        <translation>欢迎使用您的 Kettara</translation>
    </message>
    <message>
        <source>Biometry available</source>
        <translation>可使用生物识别</translation>
    </message>
    <message>
        <source>Enter your global password</source>
        <translation>请输入您的全局密码</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>未选择设备</translation>
    </message>
    <message>
        <source>No device key in this build: it cannot open a device</source>
        <translation>此版本中没有设备密钥：无法打开设备</translation>
    </message>
    <message>
        <source>No device detected</source>
        <translation>未检测到设备</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>仅查看模式</translation>
    </message>
    <message>
        <source>Device %1 connected %2</source>
        <translation>设备 %1 已连接%2</translation>
    </message>
    <message>
        <source>Initialize new device?</source>
        <translation>初始化新设备？</translation>
    </message>
    <message>
        <source>New device connected, would you like to initialize it now? &lt;br&gt;This will lock the current wallet</source>
        <translation>已连接新设备，是否要立即初始化？&lt;br&gt;这将锁定当前钱包</translation>
    </message>
    <message>
        <source>Wallets Are For Pocket Money.</source>
        <translation>钱包只放零花钱。</translation>
    </message>
    <message>
        <source>Kettara Is For Safe Keeping.</source>
        <translation>Kettara 守护您的资产。</translation>
    </message>
    <message>
        <source>Learn more about Kettara and the security we use to keep your tokens and coins safe.</source>
        <translation>进一步了解 Kettara 以及我们用于保障您的代币和币安全的各项安全措施。</translation>
    </message>
    <message>
        <source>Stay chill.</source>
        <translation>放轻松。</translation>
    </message>
    <message>
        <source>To the moon.</source>
        <translation>一飞冲天。</translation>
    </message>
    <message>
        <source>I&apos;m keeping your NFTs.</source>
        <translation>我替您保管 NFT。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Kettara</source>
        <translation>Kettara</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>最终用户许可协议</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Your settings could not be saved: %1. They apply until the program ends; saving is tried again at the next change.</source>
        <translation>无法保存您的设置：%1。这些设置在程序结束前有效；下次更改时将再次尝试保存。</translation>
    </message>
    <message>
        <source>Printing to the file has failed.</source>
        <translation>打印到文件失败。</translation>
    </message>
    <message>
        <source>The device has detected a corrupted wallet. This is a serious issue that will require you to restore from a backup. Please contact support.</source>
        <translation>设备检测到钱包已损坏。这是一个严重问题，您需要从备份中恢复。请联系支持团队。</translation>
    </message>
    <message>
        <source>There was an issue reading the wallets, please contact support with this message: %1</source>
        <translation>读取钱包时出现问题，请联系支持团队并提供以下信息：%1</translation>
    </message>
    <message>
        <source>THEME ERROR</source>
        <translation>主题错误</translation>
    </message>
    <message>
        <source>The selected theme: &apos;%1&apos; was not found. Reverting to default theme.</source>
        <translation>未找到所选主题“%1”。正在恢复为默认主题。</translation>
    </message>
    <message>
        <source>Theme &apos;%1&apos; contains an error of type %2 on property %3. Reverting to default theme</source>
        <translation>主题“%1”的属性 %3 存在 %2 类型的错误。正在恢复为默认主题</translation>
    </message>
    <message>
        <source>Your settings could not be read, so the program started with its default settings. The old settings file is kept, unchanged, as %1</source>
        <translation>无法读取您的设置，因此程序已使用默认设置启动。旧的设置文件已原样保留为 %1</translation>
    </message>
</context>
<context>
    <name>MobileInput</name>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
</context>
<context>
    <name>NFTItem</name>
    <message>
        <source>%1 network</source>
        <translation>%1 网络</translation>
    </message>
</context>
<context>
    <name>NeverShowAgainSwitch</name>
    <message>
        <source>Never show again</source>
        <translation>不再显示</translation>
    </message>
</context>
<context>
    <name>PopupAddMissingTokens</name>
    <message>
        <source>There was an error adding custom token definitions. No definitions were added.</source>
        <translation>添加自定义代币定义时出错。未添加任何定义。</translation>
    </message>
    <message>
        <source>All selected custom token definitions were added.</source>
        <translation>所有选中的自定义代币定义均已添加。</translation>
    </message>
    <message>
        <source>Added custom token definitions for </source>
        <translation>已为以下代币添加自定义代币定义：</translation>
    </message>
    <message>
        <source> and </source>
        <translation>和</translation>
    </message>
    <message>
        <source> Other token definitions could not be added.</source>
        <translation>其他代币定义无法添加。</translation>
    </message>
    <message>
        <source>Error while adding custom token definitions.</source>
        <translation>添加自定义代币定义时出错。</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>自定义代币定义</translation>
    </message>
    <message>
        <source>Auto detected tokens</source>
        <translation>自动检测到的代币</translation>
    </message>
    <message>
        <source>The following supported custom token definitions were found:</source>
        <translation>找到以下受支持的自定义代币定义：</translation>
    </message>
    <message>
        <source>Add selected</source>
        <translation>添加所选项</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PopupCopyToType</name>
    <message>
        <source>Select target network</source>
        <translation>选择目标网络</translation>
    </message>
    <message>
        <source>New %1 wallet will be created with the same password, pin and private key.</source>
        <translation>将使用相同的密码、PIN 码和私钥创建新的 %1 钱包。</translation>
    </message>
    <message>
        <source>%2 (%1) wallet with this address already exists!</source>
        <translation>使用此地址的 %2 (%1) 钱包已存在！</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>需要在设备上操作</translation>
    </message>
    <message>
        <source>Confirm wallet copy on your Kettara!</source>
        <translation>请在您的 Kettara 上确认复制钱包！</translation>
    </message>
    <message>
        <source>Copy %1 wallet</source>
        <translation>复制 %1 钱包</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>来源：</translation>
    </message>
    <message>
        <source>To network</source>
        <translation>目标网络</translation>
    </message>
    <message>
        <source>Current wallet password:</source>
        <translation>当前钱包密码：</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Wallet successfully copied.</source>
        <translation>钱包已成功复制。</translation>
    </message>
</context>
<context>
    <name>PopupCurrencySelect</name>
    <message>
        <source>Select currency first to continue.</source>
        <translation>请先选择币种再继续。</translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation>选择币种</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>You do not have any wallets at the moment.
Please create a wallet first.</source>
        <translation>您目前没有任何钱包。
请先创建钱包。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>PopupDReps</name>
    <message>
        <source>Copied!</source>
        <translation>已复制！</translation>
    </message>
    <message>
        <source>Copy ID</source>
        <translation>复制 ID</translation>
    </message>
    <message>
        <source>DRep details</source>
        <translation>DRep 详情</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>活跃</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>投票权</translation>
    </message>
    <message>
        <source>Objectives</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Motivations</source>
        <translation>动机</translation>
    </message>
    <message>
        <source>Qualifications</source>
        <translation>资质</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>押金</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>委托</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>PopupEditWalletUserData</name>
    <message>
        <source>Edit wallet name</source>
        <translation>编辑钱包名称</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>地址：%1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PopupExchangeSelect</name>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Exchange %1 to %2</source>
        <translation>将 %1 兑换为 %2</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>买卖</translation>
    </message>
    <message>
        <source>Loading trading data, please wait!</source>
        <translation>正在加载买卖数据，请稍候！</translation>
    </message>
    <message>
        <source>No trading options available!</source>
        <translation>暂无可用的买卖选项！</translation>
    </message>
    <message>
        <source>An error occured while fetching exchange pairs, please try again later.</source>
        <translation>获取兑换币对时出错，请稍后重试。</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>购买</translation>
    </message>
    <message>
        <source>There are no offers available for buying %1.</source>
        <translation>暂无购买 %1 的报价。</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>兑换</translation>
    </message>
    <message>
        <source>You do not have enough %1 in this wallet to use it as a source.</source>
        <translation>此钱包中的 %1 不足，无法用作来源。</translation>
    </message>
    <message>
        <source>Unavailable in View only mode.</source>
        <translation>仅查看模式下不可用。</translation>
    </message>
    <message>
        <source>There are no exchange pairs available for %1.</source>
        <translation>%1 暂无可用的兑换币对。</translation>
    </message>
    <message>
        <source>Converting from:</source>
        <translation>转换自：</translation>
    </message>
    <message>
        <source>Buying with:</source>
        <translation>支付方式：</translation>
    </message>
    <message>
        <source>Converting to:</source>
        <translation>转换为：</translation>
    </message>
    <message>
        <source>Crypto currency to buy:</source>
        <translation>要购买的加密货币：</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Available exchanges and rates for 1.0 %1:</source>
        <translation>1.0 %1 的可用兑换服务及汇率：</translation>
    </message>
    <message>
        <source>Please select a target currency.</source>
        <translation>请选择目标币种。</translation>
    </message>
    <message>
        <source>(%1 not available, showing calculated value)</source>
        <translation>（%1 不可用，显示的是计算值）</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不适用</translation>
    </message>
    <message>
        <source>FIXED</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>FLOATING</source>
        <translation>浮动</translation>
    </message>
    <message>
        <source>I have read and understood the %1 &lt;a style=&apos;color:%2&apos; href=&quot;#&quot;&gt;Terms&amp;amp;Conditions&lt;/a&gt;&lt;br&gt;and I understand that Kettara is in no way liable.</source>
        <translation>我已阅读并理解 %1 &lt;a style=&apos;color:%2&apos; href=&quot;#&quot;&gt;条款和条件&lt;/a&gt;&lt;br&gt;，并了解 Kettara 对此不承担任何责任。</translation>
    </message>
    <message>
        <source>You can not trade this currency at the moment!</source>
        <translation>您目前无法交易此币种！</translation>
    </message>
    <message>
        <source>You must agree to the terms and understand that Kettara is in no way liable.</source>
        <translation>您必须同意相关条款，并了解 Kettara 对此不承担任何责任。</translation>
    </message>
    <message>
        <source>Please select an exchange rate.</source>
        <translation>请选择汇率。</translation>
    </message>
</context>
<context>
    <name>PopupExportSettings</name>
    <message>
        <source>Export settings</source>
        <translation>导出设置</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
</context>
<context>
    <name>PopupExportWalletsMobile</name>
    <message>
        <source>Export all wallets</source>
        <translation>导出所有钱包</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>PopupFixByron</name>
    <message>
        <source>Fix byron balance</source>
        <translation>修复 Byron 余额</translation>
    </message>
    <message>
        <source>There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to Shelley address of your wallet.</source>
        <translation>Byron 类型的输入中有 %1 ADA，该金额不计入委托奖励。您可以将所有资金发送到您钱包的 Shelley 地址来修复此问题。</translation>
    </message>
    <message>
        <source>Do you want to fix this? </source>
        <translation>是否要修复此问题？</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>修复</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PopupFooter</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PopupImportChoice</name>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Raw import</source>
        <translation>直接导入</translation>
    </message>
    <message>
        <source>Transfer import</source>
        <translation>转移导入</translation>
    </message>
    <message>
        <source>An unsecured wallet will leave you exposed to hackers, but is useful if you still need to do a few final transactions with an unsecure wallet without using other software.</source>
        <translation>不安全的钱包会让您暴露在黑客攻击之下，但如果您仍需在不使用其他软件的情况下，用不安全的钱包完成最后几笔交易，这一方式会很有用。</translation>
    </message>
    <message>
        <source>The best choice for most users. Transfer your funds from an existing wallet to a newly generated wallet private key that has never left your Kettara. </source>
        <translation>适合大多数用户的最佳选择。将资金从现有钱包转移到一个新生成的钱包私钥，该私钥从未离开过您的 Kettara。</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>TRANSFER</source>
        <translation>转移</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PopupNFT</name>
    <message>
        <source>NFT %1 details</source>
        <translation>NFT %1 详情</translation>
    </message>
    <message>
        <source>collection</source>
        <translation>合集</translation>
    </message>
    <message>
        <source>token</source>
        <translation>代币</translation>
    </message>
    <message>
        <source>Network: %1</source>
        <translation>网络：%1</translation>
    </message>
    <message>
        <source>Wallet: </source>
        <translation>钱包：</translation>
    </message>
    <message>
        <source>Wallet name: </source>
        <translation>钱包名称：</translation>
    </message>
    <message>
        <source>Collection name: </source>
        <translation>合集名称：</translation>
    </message>
    <message>
        <source>Collection ID: </source>
        <translation>合集 ID：</translation>
    </message>
    <message>
        <source>No details available.</source>
        <translation>暂无详细信息。</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Not available in View only mode</source>
        <translation>仅查看模式下不可用</translation>
    </message>
    <message>
        <source>No funds available for this transaction or wallet not loaded yet.</source>
        <translation>没有可用于此交易的资金，或钱包尚未加载。</translation>
    </message>
    <message>
        <source>Details provided by</source>
        <translation>详细信息提供方：</translation>
    </message>
</context>
<context>
    <name>PopupNewGlobalPin</name>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>两次输入的密码不一致！</translation>
    </message>
    <message>
        <source>Changing global PIN</source>
        <translation>正在更改全局 PIN 码</translation>
    </message>
    <message>
        <source>Setting global PIN/Password</source>
        <translation>正在设置全局 PIN 码/密码</translation>
    </message>
    <message>
        <source>Please enter the old and new global Pins on your Kettara.</source>
        <translation>请在您的 Kettara 上输入旧的和新的全局 PIN 码。</translation>
    </message>
    <message>
        <source>Please enter the global PIN on your Kettara.</source>
        <translation>请在您的 Kettara 上输入全局 PIN 码。</translation>
    </message>
    <message>
        <source>Old global password:</source>
        <translation>旧全局密码：</translation>
    </message>
    <message>
        <source>New global password:</source>
        <translation>新全局密码：</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Global password:</source>
        <translation>全局密码：</translation>
    </message>
    <message>
        <source>Confirm new global password:</source>
        <translation>确认新全局密码：</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <source>Confirm global password:</source>
        <translation>确认全局密码：</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Global PIN and password changed successfully.</source>
        <translation>全局 PIN 码和密码已成功更改。</translation>
    </message>
</context>
<context>
    <name>PopupNewPassword</name>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>两次输入的密码不一致！</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>需要在设备上操作</translation>
    </message>
    <message>
        <source>Please enter the old and new Wallet PINs on your Kettara.</source>
        <translation>请在您的 Kettara 上输入旧的和新的钱包 PIN 码。</translation>
    </message>
    <message>
        <source>Wallet password and PIN are optional but strongly recommended for added security!</source>
        <translation>钱包密码和 PIN 码为可选项，但强烈建议设置以增强安全性！</translation>
    </message>
    <message>
        <source>Old wallet password:</source>
        <translation>旧钱包密码：</translation>
    </message>
    <message>
        <source>New wallet password:</source>
        <translation>新钱包密码：</translation>
    </message>
    <message>
        <source>Confirm new wallet password:</source>
        <translation>确认新钱包密码：</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Wallet password changed successfully for:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>以下钱包的密码已成功更改：&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
</context>
<context>
    <name>PopupNewWallet</name>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>此功能在仅查看模式下不可用！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Kettara is deprecating EOS support, and will remove it in next release. Please migrate your private keys to another wallet. &lt;br&gt;&lt;br&gt;More details available </source>
        <translation>Kettara 即将停止支持 EOS，并将在下一版本中移除相关支持。请将您的私钥迁移到其他钱包。&lt;br&gt;&lt;br&gt;更多详情请见</translation>
    </message>
    <message>
        <source>here</source>
        <translation>此处</translation>
    </message>
    <message>
        <source>Select currency first.</source>
        <translation>请先选择币种。</translation>
    </message>
    <message>
        <source>Please enter a valid private key</source>
        <translation>请输入有效的私钥</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>You must enable Advanced mode in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>您必须先在“设置/应用程序设置/偏好设置”中启用高级模式！</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>两次输入的密码不一致！</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>需要在设备上操作</translation>
    </message>
    <message>
        <source>Enter a Wallet PIN on the device that will be used for this new wallet.</source>
        <translation>请在设备上输入将用于此新钱包的钱包 PIN 码。</translation>
    </message>
    <message>
        <source>Wallet created!</source>
        <translation>钱包已创建！</translation>
    </message>
    <message>
        <source>Keep your wallet password and PIN secure and memorable! Losing them means losing access to your assets permanently!</source>
        <translation>请妥善保管并牢记您的钱包密码和 PIN 码！一旦丢失，您将永久无法访问您的资产！</translation>
    </message>
    <message>
        <source>We advise you to verify your wallet password/PIN before proceeding.</source>
        <translation>建议您在继续之前验证钱包密码/PIN 码。</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>验证钱包</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>钱包密码</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.&lt;br&gt;</source>
        <translation>请输入密码，以验证钱包密码和 PIN 码是否正确。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet address: </source>
        <translation>钱包地址：</translation>
    </message>
    <message>
        <source>Wallet name: </source>
        <translation>钱包名称：</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>请在您的 Kettara 上输入钱包 PIN 码，以验证该钱包的密码和 PIN 码。</translation>
    </message>
    <message>
        <source>Import %1 private key</source>
        <translation>导入 %1 私钥</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>创建新钱包</translation>
    </message>
    <message>
        <source>Create new %1 wallet</source>
        <translation>创建新的 %1 钱包</translation>
    </message>
    <message>
        <source>Wallet password and PIN are optional but strongly recommended for added security!</source>
        <translation>钱包密码和 PIN 码为可选项，但强烈建议设置以增强安全性！</translation>
    </message>
    <message>
        <source>Private key:</source>
        <translation>私钥：</translation>
    </message>
    <message>
        <source>Wallet description:</source>
        <translation>钱包描述：</translation>
    </message>
    <message>
        <source>eg. &apos;My favourite wallet&apos;</source>
        <translation>例如“我最喜欢的钱包”</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>钱包密码：</translation>
    </message>
    <message>
        <source>Repeat wallet password:</source>
        <translation>再次输入钱包密码：</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>高级选项</translation>
    </message>
    <message>
        <source>Import wallet</source>
        <translation>导入钱包</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet password are correct.</source>
        <translation>钱包 PIN 码和钱包密码均正确。</translation>
    </message>
</context>
<context>
    <name>PopupPasswordGeneric</name>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>PopupPlaceholder</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>PopupReceive</name>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS!</source>
        <translation>这是 KETTARA 漏洞赏金钱包。请勿向此地址发送资金！</translation>
    </message>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: %1</source>
        <translation>这是 KETTARA 漏洞赏金钱包。请勿向此地址发送资金：%1</translation>
    </message>
    <message>
        <source>Select Shelley type address if you plan to stake %1!</source>
        <translation>如果您计划质押 %1，请选择 Shelley 类型的地址！</translation>
    </message>
    <message>
        <source>Please make sure you receive funds on the &lt;br&gt;%1 network!</source>
        <translation>请确保您在 &lt;br&gt;%1 网络上接收资金！</translation>
    </message>
    <message>
        <source>Only %1 NFTs are natively supported!</source>
        <translation>仅原生支持 %1 NFT！</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!</source>
        <translation>您正在尝试复制 Kettara 漏洞赏金钱包的地址。请勿向此地址发送资金！</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>已复制！</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>钱包密码</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.</source>
        <translation>请输入密码，以验证钱包密码和 PIN 码是否正确。</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>验证钱包</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>需要在设备上操作</translation>
    </message>
    <message>
        <source>Please enter the wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>请在您的 Kettara 上输入钱包 PIN 码，以验证该钱包的密码和 PIN 码。</translation>
    </message>
    <message>
        <source>Please make sure you send funds to %1 network!</source>
        <translation>请确保您将资金发送到 %1 网络！</translation>
    </message>
    <message>
        <source>Please send me</source>
        <translation>请向我发送</translation>
    </message>
    <message>
        <source>To my address</source>
        <translation>至我的地址</translation>
    </message>
    <message>
        <source>The picture could not be made</source>
        <translation>无法生成图片</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Couldn&apos;t write to file: </source>
        <translation>无法写入文件：</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Wallet name: %1</source>
        <translation>钱包名称：%1</translation>
    </message>
    <message>
        <source>Wallet address:</source>
        <translation>钱包地址：</translation>
    </message>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: </source>
        <translation>这是 KETTARA 漏洞赏金钱包。请勿向此地址发送资金：</translation>
    </message>
    <message>
        <source>COPY ADDRESS</source>
        <translation>复制地址</translation>
    </message>
    <message>
        <source>Confirm addresses on your Kettara</source>
        <translation>请在您的 Kettara 上确认地址</translation>
    </message>
    <message>
        <source>Click here to verify addresses on your Kettara</source>
        <translation>点击此处在您的 Kettara 上验证地址</translation>
    </message>
    <message>
        <source>Address type:</source>
        <translation>地址类型：</translation>
    </message>
    <message>
        <source>As a good practice, we recommend you to verify wallet before receiving funds.</source>
        <translation>作为良好习惯，我们建议您在接收资金前先验证钱包。</translation>
    </message>
    <message>
        <source>Not available in View only mode</source>
        <translation>仅查看模式下不可用</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Please choose a destination</source>
        <translation>请选择保存位置</translation>
    </message>
    <message>
        <source>Image files (*.png)</source>
        <translation>图片文件 (*.png)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1 on %2 network</source>
        <translation>%2 网络上的 %1</translation>
    </message>
    <message>
        <source>To this address:</source>
        <translation>至此地址：</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet Password are correct.</source>
        <translation>钱包 PIN 码和钱包密码均正确。</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>PopupRestoreQR</name>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Are you sure you want to restore your device?</source>
        <translation>确定要恢复您的设备吗？</translation>
    </message>
    <message>
        <source>THIS WILL DELETE ALL DATA ON YOUR KETTARA!</source>
        <translation>这将删除您 KETTARA 上的所有数据！</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>需要在设备上操作</translation>
    </message>
    <message>
        <source>Confirm restoration on your Kettara.</source>
        <translation>请在您的 Kettara 上确认恢复。</translation>
    </message>
    <message>
        <source>Restore your KETTARA</source>
        <translation>恢复您的 KETTARA</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer. Please note, you may have to restart the Kettara Application when connecting a webcam.</source>
        <translation>请将网络摄像头连接到您的计算机。请注意，连接网络摄像头后，您可能需要重新启动 Kettara 应用程序。</translation>
    </message>
    <message>
        <source>MISSING PARTS:</source>
        <translation>缺少的部分：</translation>
    </message>
    <message>
        <source>SUCCESSFULLY IMPORTED %1/%2</source>
        <translation>已成功导入 %1/%2</translation>
    </message>
    <message>
        <source>Scan or import at least one image to view missing parts.</source>
        <translation>请至少扫描或导入一张图片，以查看缺少的部分。</translation>
    </message>
    <message>
        <source>You have scanned all backup parts. You can now click restore!</source>
        <translation>您已扫描所有备份部分。现在可以点击“恢复”！</translation>
    </message>
    <message>
        <source>You will need to scan all the parts. This one is still missing.</source>
        <translation>您需要扫描所有部分。这一部分仍然缺失。</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>SUCCESSFUL RESTORE</source>
        <translation>恢复成功</translation>
    </message>
    <message>
        <source>Your Kettara was successfully restored from the backup.&lt;br&gt;&lt;br&gt;Please make sure to &lt;b&gt;use passwords and pins as they were at the point of the backup&lt;/b&gt; used for this restore.</source>
        <translation>您的 Kettara 已成功从备份恢复。&lt;br&gt;&lt;br&gt;请务必&lt;b&gt;使用本次恢复所用备份创建时的密码和 PIN 码&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>导入图片</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please choose a file containing QR Codes</source>
        <translation>请选择包含 QR 码的文件</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.gif *.bmp *.jpeg)</source>
        <translation>图片文件 (*.jpg *.png *.gif *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>PopupRestoreSD</name>
    <message>
        <source>(Unnamed Backup)</source>
        <translation>（未命名备份）</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Are you sure you want to restore your device?</source>
        <translation>确定要恢复您的设备吗？</translation>
    </message>
    <message>
        <source>THIS WILL DELETE ALL DATA ON YOUR KETTARA!</source>
        <translation>这将删除您 KETTARA 上的所有数据！</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>需要在设备上操作</translation>
    </message>
    <message>
        <source>Confirm restoration on your Kettara.</source>
        <translation>请在您的 Kettara 上确认恢复。</translation>
    </message>
    <message>
        <source>Missing SD Card</source>
        <translation>缺少 SD 卡</translation>
    </message>
    <message>
        <source>An SD card was not detected.</source>
        <translation>未检测到 SD 卡。</translation>
    </message>
    <message>
        <source>Reading MicroSD failed!</source>
        <translation>读取 MicroSD 卡失败！</translation>
    </message>
    <message>
        <source>Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it&apos;s inserted incorrectly.</source>
        <translation>未能成功读取 MicroSD 卡，这可能意味着卡已损坏，或插入方式不正确。</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>SUCCESSFUL RESTORE</source>
        <translation>恢复成功</translation>
    </message>
    <message>
        <source>Your Kettara was successfully restored from the backup.&lt;br&gt;&lt;br&gt;Please make sure to &lt;b&gt;use passwords and pins as they were at the point of the backup&lt;/b&gt; used for this restore.</source>
        <translation>您的 Kettara 已成功从备份恢复。&lt;br&gt;&lt;br&gt;请务必&lt;b&gt;使用本次恢复所用备份创建时的密码和 PIN 码&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Restore your Kettara</source>
        <translation>恢复您的 Kettara</translation>
    </message>
    <message>
        <source>No backups found on MicroSD.</source>
        <translation>MicroSD 卡上未找到备份。</translation>
    </message>
    <message>
        <source>Loading backups...</source>
        <translation>正在加载备份...</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select backup first!</source>
        <translation>请先选择备份！</translation>
    </message>
</context>
<context>
    <name>PopupSaveQR</name>
    <message>
        <source>Backup name</source>
        <translation>备份名称</translation>
    </message>
    <message>
        <source>Please pick a name for your backup</source>
        <translation>请为您的备份选择一个名称</translation>
    </message>
    <message>
        <source>Backup your Kettara</source>
        <translation>备份您的 Kettara</translation>
    </message>
    <message>
        <source>Where do you want to store generated QR codes?&lt;br&gt;&lt;br&gt;&lt;font color=&quot;%1&quot;&gt;Warning: any existing files will be overwritten!</source>
        <translation>您要将生成的 QR 码保存到哪里？&lt;br&gt;&lt;br&gt;&lt;font color=&quot;%1&quot;&gt;警告：所有现有文件都将被覆盖！</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Image(s)</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PopupSend3</name>
    <message>
        <source>Gas price</source>
        <translation>Gas 价格</translation>
    </message>
    <message>
        <source>Transaction tip</source>
        <translation>交易小费</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>交易手续费</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>此功能在仅查看模式下不可用！</translation>
    </message>
    <message>
        <source>You must update the device firmware to use this function!</source>
        <translation>您必须更新设备固件才能使用此功能！</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Failed to obtain unspent transactions from the server, are you connected to the internet?</source>
        <translation>无法从服务器获取未花费的交易，请检查您是否已连接到互联网？</translation>
    </message>
    <message>
        <source>Address contains whitespaces!</source>
        <translation>地址包含空格！</translation>
    </message>
    <message>
        <source>Click here to remove whitespaces!</source>
        <translation>点击此处移除空格！</translation>
    </message>
    <message>
        <source>Send %1</source>
        <translation>发送 %1</translation>
    </message>
    <message>
        <source>FIXED</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>FLOATING</source>
        <translation>浮动</translation>
    </message>
    <message>
        <source>Token ID: %1 (%2)</source>
        <translation>代币 ID：%1 (%2)</translation>
    </message>
    <message>
        <source>Token ID: %1</source>
        <translation>代币 ID：%1</translation>
    </message>
    <message>
        <source>To pool name: 
%1</source>
        <translation>目标池名称：
%1</translation>
    </message>
    <message>
        <source>To pool ID:
%1</source>
        <translation>目标池 ID：
%1</translation>
    </message>
    <message>
        <source>From (%1)</source>
        <translation>发送方 (%1)</translation>
    </message>
    <message>
        <source>Please use valid %1 address here!</source>
        <translation>请在此处使用有效的 %1 地址！</translation>
    </message>
    <message>
        <source>eg. %1</source>
        <translation>例如 %1</translation>
    </message>
    <message>
        <source>Target wallet</source>
        <translation>目标钱包</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>添加新钱包</translation>
    </message>
    <message>
        <source>Return address</source>
        <translation>找零地址</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Minimum amount: %1 %2</source>
        <translation>最低金额：%1 %2</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Destination tag</source>
        <translation>目标标签</translation>
    </message>
    <message>
        <source>The destination address does not support this feature.</source>
        <translation>目标地址不支持此功能。</translation>
    </message>
    <message>
        <source>eg. &apos;My Transaction #512&apos;</source>
        <translation>例如“我的交易 #512”</translation>
    </message>
    <message>
        <source>eg. 3170</source>
        <translation>例如 3170</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>押金</translation>
    </message>
    <message>
        <source>Gas limit</source>
        <translation>Gas 上限</translation>
    </message>
    <message>
        <source>WARNING: Network fee fetch failed, you will have to manually specify a transaction fee.</source>
        <translation>警告：获取网络手续费失败，您需要手动指定交易手续费。</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>退还</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>From</source>
        <translation>发送方</translation>
    </message>
    <message>
        <source>To</source>
        <translation>接收方</translation>
    </message>
    <message>
        <source>Loading live rate...</source>
        <translation>正在加载实时汇率...</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair.</source>
        <translation>此金额对于该兑换币对而言过高。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>An error occured while fetching exchange rates, please try again later. If this happens again please submit a bug report mentioning the following error: %1</source>
        <translation>获取汇率时出错，请稍后重试。如果再次出现此问题，请提交错误报告并注明以下错误：%1</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>高级选项</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>You must enable Advanced mode in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>您必须先在“设置/应用程序设置/偏好设置”中启用高级模式！</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>手动模式</translation>
    </message>
    <message>
        <source>Turn on advanced mode to use this feature.</source>
        <translation>开启高级模式以使用此功能。</translation>
    </message>
    <message>
        <source>Change amount</source>
        <translation>更改金额</translation>
    </message>
    <message>
        <source>Use rewards</source>
        <translation>使用奖励</translation>
    </message>
    <message>
        <source>Include staking rewards in transaction.</source>
        <translation>在交易中包含质押奖励。</translation>
    </message>
    <message>
        <source>You have no staking rewards at the moment.</source>
        <translation>您目前没有质押奖励。</translation>
    </message>
    <message>
        <source>You must engage in on-chain governance.</source>
        <translation>您必须参与链上治理。</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>提取</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Set TTL to</source>
        <translation>将 TTL 设置为</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Use different return address</source>
        <translation>使用其他找零地址</translation>
    </message>
    <message>
        <source>Checking transaction...</source>
        <translation>正在检查交易...</translation>
    </message>
    <message>
        <source>Fetching the network&apos;s gas prices…</source>
        <translation>正在获取网络的 Gas 价格…</translation>
    </message>
    <message>
        <source>Fetching the network&apos;s fees…</source>
        <translation>正在获取网络的手续费…</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices have come. Your price stays the fee unless you &lt;a href=&quot;levels&quot;&gt;choose one of them&lt;/a&gt;.</source>
        <translation>已获取网络的 Gas 价格。除非您&lt;a href=&quot;levels&quot;&gt;选择其中之一&lt;/a&gt;，否则仍按您的价格计费。</translation>
    </message>
    <message>
        <source>The network&apos;s fees have come. Your fee stays unless you &lt;a href=&quot;levels&quot;&gt;choose one of them&lt;/a&gt;.</source>
        <translation>已获取网络的手续费。除非您&lt;a href=&quot;levels&quot;&gt;选择其中之一&lt;/a&gt;，否则仍使用您的手续费。</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices have changed: %1 instead of %2.</source>
        <translation>网络的 Gas 价格已变化：现为 %1，原为 %2。</translation>
    </message>
    <message>
        <source>The network&apos;s fees have changed: %1 instead of %2.</source>
        <translation>网络的手续费已变化：现为 %1，原为 %2。</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices all lie below what a replacement must pay: the speed-up pays the least it can, %1.</source>
        <translation>网络的所有燃料价格都低于替换交易必须支付的金额：加速将支付可支付的最低金额 %1。</translation>
    </message>
    <message>
        <source>The network&apos;s fees all lie below what a replacement must pay: the speed-up pays the least it can, %1.</source>
        <translation>网络的所有手续费都低于替换交易必须支付的金额：加速将支付可支付的最低金额 %1。</translation>
    </message>
</context>
<context>
    <name>PopupSendFileToSupport</name>
    <message>
        <source>Nothing has been logged in this run yet.</source>
        <translation>本次运行尚未记录任何内容。</translation>
    </message>
    <message>
        <source>The file %1 (%2 KB) is sent with your ticket number and description.</source>
        <translation>文件 %1 (%2 KB) 将随您的工单号和描述一起发送。</translation>
    </message>
    <message>
        <source>If you don&apos;t have a ticket number, contact support first.</source>
        <translation>如果您没有工单号，请先联系支持团队。</translation>
    </message>
    <message>
        <source>Corrupted log file.</source>
        <translation>日志文件已损坏。</translation>
    </message>
    <message>
        <source>Error submitting log file.</source>
        <translation>提交日志文件时出错。</translation>
    </message>
    <message>
        <source>Error submitting log. File is too long. Please use external file hosting provider.</source>
        <translation>提交日志时出错。文件过大，请使用外部文件托管服务。</translation>
    </message>
    <message>
        <source>Unknown error. Please try again later.</source>
        <translation>未知错误。请稍后重试。</translation>
    </message>
    <message>
        <source>Click here to open your ticket</source>
        <translation>点击此处打开您的工单</translation>
    </message>
    <message>
        <source>Ticket number not found.</source>
        <translation>未找到工单号。</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Your log was submitted successfully.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>您的日志已成功提交。&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Submit log file</source>
        <translation>提交日志文件</translation>
    </message>
    <message>
        <source>This form will submit your debug logs to the Kettara support. Only do this if requested by the support team!</source>
        <translation>此表单会将您的调试日志提交给 Kettara 支持团队。请仅在支持团队要求时执行此操作！</translation>
    </message>
    <message>
        <source>Ticket number:</source>
        <translation>工单号：</translation>
    </message>
    <message>
        <source>Enter your ticket number here</source>
        <translation>请在此输入您的工单号</translation>
    </message>
    <message>
        <source>Description (optional):</source>
        <translation>描述（可选）：</translation>
    </message>
    <message>
        <source>Enter problem description here</source>
        <translation>请在此输入问题描述</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>PopupSendPasswordPrompt</name>
    <message>
        <source>Send NFT</source>
        <translation>发送 NFT</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>授权</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>转账</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>委托</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>提取</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE?</source>
        <translation>您确定要继续吗？</translation>
    </message>
    <message>
        <source>You are signing binary data! Click here to copy data to the clipboard.</source>
        <translation>您正在对二进制数据签名！点击此处将数据复制到剪贴板。</translation>
    </message>
    <message>
        <source>Click here to copy data to the clipboard!</source>
        <translation>点击此处将数据复制到剪贴板！</translation>
    </message>
    <message>
        <source>&lt;b&gt;You are signing the following data:</source>
        <translation>&lt;b&gt;您正在对以下数据签名：</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter the wallet password for&lt;/b&gt;:&lt;br&gt;%1</source>
        <translation>&lt;b&gt;请输入以下钱包的密码&lt;/b&gt;：&lt;br&gt;%1</translation>
    </message>
</context>
<context>
    <name>PopupSendTransactionDetails</name>
    <message>
        <source>Device action required</source>
        <translation>需要在设备上操作</translation>
    </message>
    <message>
        <source>Please confirm or reject the transaction on your Kettara.&lt;br&gt; Here is the transaction data for reference:</source>
        <translation>请在您的 Kettara 上确认或拒绝该交易。&lt;br&gt;以下交易数据供您参考：</translation>
    </message>
    <message>
        <source>Verified exchange transaction by</source>
        <translation>兑换交易验证方：</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>合约地址</translation>
    </message>
    <message>
        <source>Token address</source>
        <translation>代币地址</translation>
    </message>
    <message>
        <source>Chain ID</source>
        <translation>链 ID</translation>
    </message>
    <message>
        <source>From</source>
        <translation>发送方</translation>
    </message>
    <message>
        <source> %2 (%1)</source>
        <translation> %2 (%1)</translation>
    </message>
    <message>
        <source>From amount</source>
        <translation>源金额</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Generate token account for</source>
        <translation>为以下对象生成代币账户：</translation>
    </message>
    <message>
        <source>Delegate to dRep</source>
        <translation>委托给 DRep</translation>
    </message>
    <message>
        <source>Governance</source>
        <translation>治理</translation>
    </message>
    <message>
        <source>Always abstain from voting</source>
        <translation>始终弃权</translation>
    </message>
    <message>
        <source>Always no confidence vote</source>
        <translation>始终投不信任票</translation>
    </message>
    <message>
        <source>To</source>
        <translation>接收方</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>转账至</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>授权</translation>
    </message>
    <message>
        <source>Approve transfer to</source>
        <translation>授权转账至</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>收款人</translation>
    </message>
    <message>
        <source>Register address</source>
        <translation>注册地址</translation>
    </message>
    <message>
        <source>Unregister address</source>
        <translation>注销地址</translation>
    </message>
    <message>
        <source>Delegate to pool</source>
        <translation>委托给质押池</translation>
    </message>
    <message>
        <source>Withdraw rewards</source>
        <translation>提取奖励</translation>
    </message>
    <message>
        <source>To amount</source>
        <translation>目标金额</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source> Approx.</source>
        <translation>约</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Destination tag</source>
        <translation>目标标签</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Token ID</source>
        <translation>代币 ID</translation>
    </message>
    <message>
        <source>Included in the transaction:</source>
        <translation>交易中包含：</translation>
    </message>
    <message>
        <source>Relay fee</source>
        <translation>中继费</translation>
    </message>
    <message>
        <source>Contains unknown data provided by 3rd party!</source>
        <translation>包含由第三方提供的未知数据！</translation>
    </message>
    <message>
        <source>Gas limit</source>
        <translation>Gas 上限</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Gas 价格</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>手续费</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>小费</translation>
    </message>
    <message>
        <source>Account creation fee</source>
        <translation>账户创建费</translation>
    </message>
    <message>
        <source>KYC status</source>
        <translation>KYC 状态</translation>
    </message>
    <message>
        <source>You might be required to submit additional information to %1.</source>
        <translation>您可能需要向 %1 提交更多信息。</translation>
    </message>
    <message>
        <source>Max fee</source>
        <translation>最高手续费</translation>
    </message>
    <message>
        <source>Offer valid until</source>
        <translation>报价有效期至</translation>
    </message>
    <message>
        <source>I have read and understood the %1 </source>
        <translation>我已阅读并理解 %1 的</translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translation>条款和条件</translation>
    </message>
    <message>
        <source> &lt;br&gt;and I understand that Kettara is in no way liable.</source>
        <translation>&lt;br&gt;，并了解 Kettara 对此不承担任何责任。</translation>
    </message>
    <message>
        <source>Unknown exchange</source>
        <translation>未知交易所</translation>
    </message>
</context>
<context>
    <name>PopupShowLicenses</name>
    <message>
        <source>I DECLINE</source>
        <translation>我拒绝</translation>
    </message>
    <message>
        <source>I ACCEPT</source>
        <translation>我接受</translation>
    </message>
</context>
<context>
    <name>PopupSignMessage</name>
    <message>
        <source>Sign message</source>
        <translation>签名消息</translation>
    </message>
    <message>
        <source>Select %1 type:</source>
        <translation>选择%1类型：</translation>
    </message>
    <message>
        <source>address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>signature</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>Enter message to be signed:</source>
        <translation>输入要签名的消息：</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Hex data</source>
        <translation>十六进制数据</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>This is not valid hex data!</source>
        <translation>这不是有效的十六进制数据！</translation>
    </message>
</context>
<context>
    <name>PopupSignMessageResult</name>
    <message>
        <source>Message signature</source>
        <translation>消息签名</translation>
    </message>
    <message>
        <source>Copy public key</source>
        <translation>复制公钥</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>公钥：</translation>
    </message>
    <message>
        <source>Copy signature</source>
        <translation>复制签名</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>签名：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>PopupSliderNew</name>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>固定手续费</translation>
    </message>
</context>
<context>
    <name>PopupStakePoolDetails</name>
    <message>
        <source>RETIRED</source>
        <translation>已退役</translation>
    </message>
    <message>
        <source>RETIRING</source>
        <translation>即将退役</translation>
    </message>
    <message>
        <source>This wallet is already delegated to this pool!</source>
        <translation>此钱包已委托给该质押池！</translation>
    </message>
    <message>
        <source>This wallet is currently busy delegating! Please try again later!</source>
        <translation>此钱包正在进行委托！请稍后重试！</translation>
    </message>
    <message>
        <source>This wallet is already delegated to selected pool!</source>
        <translation>此钱包已委托给所选质押池！</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Stake pool details</source>
        <translation>质押池详情</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Show stake pool ID</source>
        <translation>显示质押池 ID</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>哈希</translation>
    </message>
    <message>
        <source>Show stake pool hash</source>
        <translation>显示质押池哈希</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>已复制！</translation>
    </message>
    <message>
        <source>Click here to copy value to clipboard</source>
        <translation>点击此处将值复制到剪贴板</translation>
    </message>
    <message>
        <source>Fixed Cost</source>
        <translation>固定费用</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>利润率</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Active Stake</source>
        <translation>活跃质押</translation>
    </message>
    <message>
        <source>The stake that is currently used by the pool. The state was snapshotted in the previous epoch.</source>
        <translation>质押池当前使用的质押量。该状态为上一个周期的快照。</translation>
    </message>
    <message>
        <source>Pledge</source>
        <translation>承诺质押</translation>
    </message>
    <message>
        <source>Retiring date</source>
        <translation>退役日期</translation>
    </message>
    <message>
        <source>Retirement was announced on %1
Retirement will be effective on %2</source>
        <translation>已于 %1 宣布退役
退役将于 %2 生效</translation>
    </message>
    <message>
        <source>Delegated wallet</source>
        <translation>已委托的钱包</translation>
    </message>
    <message>
        <source>Wallet ID</source>
        <translation>钱包 ID</translation>
    </message>
    <message>
        <source>Stake rewards</source>
        <translation>质押奖励</translation>
    </message>
    <message>
        <source>Next delegated</source>
        <translation>下一次委托</translation>
    </message>
    <message>
        <source>Next delegated pool ID</source>
        <translation>下一次委托的质押池 ID</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>委托</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>PopupStandardButtonWithCancel</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PopupTransactionDetails</name>
    <message>
        <source>Sent to</source>
        <translation>发送至</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>接收自</translation>
    </message>
    <message>
        <source>Sent NFT to</source>
        <translation>NFT 发送至</translation>
    </message>
    <message>
        <source>Received NFT from</source>
        <translation>NFT 接收自</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>创建账户</translation>
    </message>
    <message>
        <source>EXCHANGED TO</source>
        <translation>兑换为</translation>
    </message>
    <message>
        <source>EXCHANGED FROM</source>
        <translation>兑换自</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>委托</translation>
    </message>
    <message>
        <source>DELEGATE DREP</source>
        <translation>委托给 DRep</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>已授权转账</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>转出</translation>
    </message>
    <message>
        <source>Binance TokenHub</source>
        <translation>Binance TokenHub</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>This action will mark this transaction as spam and will be hidden from transaction list! Are you sure?</source>
        <translation>此操作会将该交易标记为垃圾交易，并从交易列表中隐藏！确定吗？</translation>
    </message>
    <message>
        <source>Speed up %1 transaction</source>
        <translation>加速 %1 交易</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>加速</translation>
    </message>
    <message>
        <source>Transaction details</source>
        <translation>交易详情</translation>
    </message>
    <message>
        <source>Confirmations: </source>
        <translation>确认数：</translation>
    </message>
    <message>
        <source>SPEED UP</source>
        <translation>加速</translation>
    </message>
    <message>
        <source>Speed the transaction up by paying higher fees</source>
        <translation>支付更高的手续费以加速交易</translation>
    </message>
    <message>
        <source>Exchange ID</source>
        <translation>兑换 ID</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>交易 ID</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>已复制！</translation>
    </message>
    <message>
        <source>Click here to copy the Exchange ID</source>
        <translation>点击此处复制兑换 ID</translation>
    </message>
    <message>
        <source>Click here to copy the Transaction ID</source>
        <translation>点击此处复制交易 ID</translation>
    </message>
    <message>
        <source>From amount (%1)</source>
        <translation>源金额 (%1)</translation>
    </message>
    <message>
        <source>Token ID</source>
        <translation>代币 ID</translation>
    </message>
    <message>
        <source>Tokren Address</source>
        <translation>代币地址</translation>
    </message>
    <message>
        <source>Amount (%1)</source>
        <translation>金额 (%1)</translation>
    </message>
    <message>
        <source>%1 BYTES</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>To%1 amount%2</source>
        <translation>目标金额%1%2</translation>
    </message>
    <message>
        <source> approx.</source>
        <translation>（约）</translation>
    </message>
    <message>
        <source>Click to add missing token definition</source>
        <translation>点击添加缺失的代币定义</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>合约地址</translation>
    </message>
    <message>
        <source>Transaction fee (%1)</source>
        <translation>交易手续费 (%1)</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Contains unknown data!</source>
        <translation>包含未知数据！</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Mark as not spam</source>
        <translation>标记为非垃圾交易</translation>
    </message>
    <message>
        <source>Mark as spam</source>
        <translation>标记为垃圾交易</translation>
    </message>
    <message>
        <source>SPAM</source>
        <translation>垃圾交易</translation>
    </message>
    <message>
        <source>REPLACED</source>
        <translation>已被替换</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>未支付</translation>
    </message>
    <message>
        <source>Another transaction of its speed-up went into a block in its place: open it again from the list.</source>
        <translation>其加速中的另一笔交易代替它进入了区块：请从列表中重新打开。</translation>
    </message>
</context>
<context>
    <name>PopupUpdateAvailable</name>
    <message>
        <source>Update available</source>
        <translation>有可用更新</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PopupUpdateStatus</name>
    <message>
        <source>Update in progress</source>
        <translation>正在更新</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>正在下载更新...</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>正在准备更新...</translation>
    </message>
    <message>
        <source>The application is ready to update. Click Confirm to close the application.</source>
        <translation>应用程序已准备好更新。点击“确认”以关闭应用程序。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PopupWalletConnect2</name>
    <message>
        <source>Disconnected</source>
        <translation>已断开连接</translation>
    </message>
    <message>
        <source>DEVICE ACTION REQUIRED</source>
        <translation>需要在设备上操作</translation>
    </message>
    <message>
        <source>Please enter your PIN to sign the data.</source>
        <translation>请输入您的 PIN 码以对数据签名。</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>此功能在仅查看模式下不可用！</translation>
    </message>
    <message>
        <source>You must select at least one wallet for each required currency!</source>
        <translation>您必须为每个必需的币种至少选择一个钱包！</translation>
    </message>
    <message>
        <source>You must select at least one wallet for %1!</source>
        <translation>您必须为 %1 至少选择一个钱包！</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Transaction successfully signed!</source>
        <translation>交易已成功签名！</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>Approving</source>
        <translation>正在授权</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Please approve access to your wallets in Kettara!</source>
        <translation>请在 Kettara 中批准对您钱包的访问！</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>正在检查</translation>
    </message>
    <message>
        <source>Verified - Domain matched</source>
        <translation>已验证 - 域名匹配</translation>
    </message>
    <message>
        <source>Unverified</source>
        <translation>未验证</translation>
    </message>
    <message>
        <source>WARNING - Domain mismatch!!!</source>
        <translation>警告 - 域名不匹配！！！</translation>
    </message>
    <message>
        <source>WARNING - Known malicious!!!</source>
        <translation>警告 - 已知恶意网站！！！</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>网络错误</translation>
    </message>
    <message>
        <source>WalletConnect approval request received.</source>
        <translation>已收到 WalletConnect 授权请求。</translation>
    </message>
    <message>
        <source>WalletConnect transaction request received.</source>
        <translation>已收到 WalletConnect 交易请求。</translation>
    </message>
    <message>
        <source>Please continue in the application.</source>
        <translation>请在应用程序中继续操作。</translation>
    </message>
    <message>
        <source>Transaction generated successfully!</source>
        <translation>交易已成功生成！</translation>
    </message>
    <message>
        <source>WalletConnect signature request received.</source>
        <translation>已收到 WalletConnect 签名请求。</translation>
    </message>
    <message>
        <source>Non standard login!</source>
        <translation>非标准登录！</translation>
    </message>
    <message>
        <source>This is standard message, but for other domain! Continue only if you know what are you doing, it might be a scam!</source>
        <translation>这是标准消息，但属于其他域名！请仅在您清楚自己在做什么时继续，这可能是诈骗！</translation>
    </message>
    <message>
        <source>Data successfully signed.</source>
        <translation>数据已成功签名。</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>网站：</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>连接状态</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL：</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Wallet: %1</source>
        <translation>钱包：%1</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer or copy/paste WalletConnect URL below. Please note, you may have to restart the Kettara Application when connecting a webcam.</source>
        <translation>请将网络摄像头连接到您的计算机，或在下方复制/粘贴 WalletConnect URL。请注意，连接网络摄像头后，您可能需要重新启动 Kettara 应用程序。</translation>
    </message>
    <message>
        <source>WalletConnect URL: </source>
        <translation>WalletConnect URL：</translation>
    </message>
    <message>
        <source>Please enter WalletConnect URL here</source>
        <translation>请在此输入 WalletConnect URL</translation>
    </message>
    <message>
        <source>ERROR: This URL is expired or invalid! 
Refresh your client app, to get new URL (QR code)!</source>
        <translation>错误：此 URL 已过期或无效！
请刷新您的客户端应用以获取新的 URL（QR 码）！</translation>
    </message>
    <message>
        <source>Can&apos;t connect to WalletConnect, wrong or expired URL!</source>
        <translation>无法连接到 WalletConnect，URL 错误或已过期！</translation>
    </message>
    <message>
        <source>Please select wallet(s) to be used with WalletConnect:</source>
        <translation>请选择要与 WalletConnect 配合使用的钱包：</translation>
    </message>
    <message>
        <source>Currency: </source>
        <translation>币种：</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>必需</translation>
    </message>
    <message>
        <source>OPTIONAL</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>You can only select one currency with v1 WalletConnect protocol!</source>
        <translation>使用 v1 WalletConnect 协议时只能选择一种币种！</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Please scan or paste WalletConnect URL before proceeding.</source>
        <translation>请先扫描或粘贴 WalletConnect URL 再继续。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Site check returned %1&lt;br&gt;Are you sure you want to proceed?</source>
        <translation>网站检查结果为 %1&lt;br&gt;确定要继续吗？</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>PopupWalletConnectLiability</name>
    <message>
        <source>Liability</source>
        <translation>责任声明</translation>
    </message>
    <message>
        <source>Kettara application is provided on an ‘as is’ basis. To the extent permitted by law, WalletConnect and Kettara make no warranty, express or implied, and disclaim all other warranties, including the warranties of merchantability, fitness for a particular purpose, non-infringement of intellectual property and any other violation of rights.&lt;br&gt;&lt;br&gt;In no event shall WalletConnect or Kettara or its suppliers be liable for any consequential loss suffered by you or by any third party arising from the use of, or the inability to use, the application and the service, even if WalletConnect or Kettara has been told of the possibility of such damage.&lt;br&gt;&lt;br&gt;In the context of this agreement, “consequential loss” includes any indirect loss, real or anticipated loss of profit, benefit, revenue, business, goodwill, opportunity, savings, reputation or use, and any loss or corruption of data, whether under statute, contract, equity, tort (including negligence), indemnity or otherwise.&lt;br&gt;&lt;br&gt;Because some jurisdictions do not allow limitations on implied warranties, or on liability for consequential or incidental damages, these limitations may not apply to you.</source>
        <translation>Kettara 应用程序按“现状”提供。在法律允许的范围内，WalletConnect 和 Kettara 不作任何明示或默示的保证，并否认所有其他保证，包括适销性、特定用途适用性、不侵犯知识产权及不侵犯任何其他权利的保证。&lt;br&gt;&lt;br&gt;在任何情况下，对于您或任何第三方因使用或无法使用本应用程序和服务而遭受的任何间接损失，WalletConnect、Kettara 或其供应商均不承担责任，即使 WalletConnect 或 Kettara 已被告知发生此类损害的可能性。&lt;br&gt;&lt;br&gt;在本协议中，“间接损失”包括任何间接损失、实际或预期的利润、利益、收入、业务、商誉、机会、节余、声誉或使用权的损失，以及任何数据丢失或损坏，无论其依据为成文法、合同、衡平法、侵权（包括过失）、赔偿或其他。&lt;br&gt;&lt;br&gt;由于某些司法管辖区不允许对默示保证或对间接或附带损害的责任进行限制，上述限制可能不适用于您。</translation>
    </message>
    <message>
        <source>I understand!</source>
        <translation>我已了解！</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>You must understand the liability risks before enabling this feature.</source>
        <translation>启用此功能前，您必须了解相关的责任风险。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>PopupWalletSelect</name>
    <message>
        <source>There are no offers available for buying %1.</source>
        <translation>暂无购买 %1 的报价。</translation>
    </message>
    <message>
        <source>You do not have enough %1 in this wallet to use it as a source.</source>
        <translation>此钱包中的 %1 不足，无法用作来源。</translation>
    </message>
    <message>
        <source>You do not have any wallets for storing %1 at the moment. 
Click &apos;%2&apos; to create a new wallet.</source>
        <translation>您目前没有可存储 %1 的钱包。
点击“%2”创建新钱包。</translation>
    </message>
    <message>
        <source>Select wallet</source>
        <translation>选择钱包</translation>
    </message>
    <message>
        <source>Amount too low in selected wallet!
Please select another wallet or send funds to this wallet first.</source>
        <translation>所选钱包中的金额过低！
请选择其他钱包，或先向此钱包发送资金。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Portfolio</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Kettara is deprecating EOS support, and will remove it in next release!</source>
        <translation>Kettara 即将停止支持 EOS，并将在下一版本中移除相关支持！</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Currency </source>
        <translation>币种 </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>网络 </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>涨跌 </translation>
    </message>
    <message>
        <source>Value </source>
        <translation>价值 </translation>
    </message>
    <message>
        <source>Favorites only</source>
        <translation>仅显示收藏</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Fiat</source>
        <translation>法币</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>加密货币</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>排序方式</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>币种</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>涨跌</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>价值</translation>
    </message>
    <message>
        <source>Group network</source>
        <translation>按网络分组</translation>
    </message>
    <message>
        <source>Type here to search currency...</source>
        <translation>在此输入以搜索币种...</translation>
    </message>
    <message>
        <source>My Portfolio</source>
        <translation>我的资产组合</translation>
    </message>
    <message>
        <source>YOUR TOTAL VALUE</source>
        <translation>您的总价值</translation>
    </message>
    <message>
        <source>Add New Wallet</source>
        <translation>添加新钱包</translation>
    </message>
</context>
<context>
    <name>PortfolioItem</name>
    <message>
        <source>%1 network</source>
        <translation>%1 网络</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>safe by default</source>
        <translation>默认安全</translation>
    </message>
    <message>
        <source>not mining bitcoins</source>
        <translation>没在挖比特币</translation>
    </message>
    <message>
        <source>setting up exchanges</source>
        <translation>正在搭建兑换服务</translation>
    </message>
    <message>
        <source>preloading 1 BTC</source>
        <translation>正在预装 1 BTC</translation>
    </message>
    <message>
        <source>all your crypto are belong to us</source>
        <translation>你们的加密货币都归我们了</translation>
    </message>
    <message>
        <source>your safekeeping kettara</source>
        <translation>您的 Kettara 保险箱</translation>
    </message>
    <message>
        <source>never gonna give your keys up</source>
        <translation>绝不交出您的密钥</translation>
    </message>
    <message>
        <source>we are not watching you</source>
        <translation>我们没有在监视您</translation>
    </message>
    <message>
        <source>does not contain mercury</source>
        <translation>不含汞</translation>
    </message>
    <message>
        <source>brace yourselves</source>
        <translation>做好准备</translation>
    </message>
    <message>
        <source>i&apos;m in it for the technology</source>
        <translation>我是冲着技术来的</translation>
    </message>
    <message>
        <source>get your lambo ready</source>
        <translation>准备好您的兰博基尼</translation>
    </message>
    <message>
        <source>vroom vroom</source>
        <translation>轰隆隆</translation>
    </message>
    <message>
        <source>getting funds ready for what&apos;s next</source>
        <translation>为下一步准备资金</translation>
    </message>
    <message>
        <source>downloading the entire blockchain</source>
        <translation>正在下载整条区块链</translation>
    </message>
    <message>
        <source>please hodl on</source>
        <translation>请坚定持有</translation>
    </message>
    <message>
        <source>it is I, Kettara!</source>
        <translation>是我，Kettara！</translation>
    </message>
    <message>
        <source>contains Halvern</source>
        <translation>内含 Halvern</translation>
    </message>
    <message>
        <source>by the power of blockchain!</source>
        <translation>以区块链之名！</translation>
    </message>
    <message>
        <source>preparing a cunning plan...</source>
        <translation>正在酝酿一个妙计...</translation>
    </message>
    <message>
        <source>it&apos;s pronounced &apos;Kettara&apos;</source>
        <translation>它读作“Kettara”</translation>
    </message>
    <message>
        <source>free your crypto</source>
        <translation>解放您的加密货币</translation>
    </message>
    <message>
        <source>trying SCE to AUX</source>
        <translation>正在尝试 SCE 切到 AUX</translation>
    </message>
    <message>
        <source>grand central station</source>
        <translation>大中央车站</translation>
    </message>
    <message>
        <source>creating 2000 wallets...</source>
        <translation>正在创建 2000 个钱包...</translation>
    </message>
    <message>
        <source>please insert floppy disk #5 to continue</source>
        <translation>请插入第 5 张软盘以继续</translation>
    </message>
    <message>
        <source>counting satoshis twice</source>
        <translation>把聪数两遍</translation>
    </message>
    <message>
        <source>please wait rewinding tape</source>
        <translation>请稍候，正在倒带</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>错误！</translation>
    </message>
    <message>
        <source>You can only run one copy of application!</source>
        <translation>只能运行一个应用程序实例！</translation>
    </message>
    <message>
        <source>ERROR!</source>
        <translation>错误！</translation>
    </message>
    <message>
        <source>Error %1 initializing library</source>
        <translation>初始化库时出错 %1</translation>
    </message>
    <message>
        <source>Unfortunately, the application has crashed. We are sorry for the inconvenience. Would you like to help us improve the application and prevent such crashes by sending a crash report?</source>
        <translation>很抱歉，应用程序已崩溃，给您带来不便。您是否愿意发送崩溃报告，帮助我们改进应用程序并防止此类崩溃？</translation>
    </message>
    <message>
        <source>Kettara has stopped working</source>
        <translation>Kettara 已停止工作</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QRPrintableScreenManager</name>
    <message>
        <source>Date: %1</source>
        <translation>日期：%1</translation>
    </message>
    <message>
        <source>Page %1/%2</source>
        <translation>第 %1/%2 页</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Update in progress</source>
        <translation>正在更新</translation>
    </message>
    <message>
        <source>Check your device for further instructions.</source>
        <translation>请查看您的设备以获取进一步说明。</translation>
    </message>
    <message>
        <source>Change device name</source>
        <translation>更改设备名称</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>需要在设备上操作</translation>
    </message>
    <message>
        <source>Confirm the new device name on your Kettara</source>
        <translation>请在您的 Kettara 上确认新的设备名称</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>不支持</translation>
    </message>
    <message>
        <source>Changing the global PIN is a sensitive operation that requires the firmware and software to be compatible. Please update your firmware.</source>
        <translation>更改全局 PIN 码是一项敏感操作，需要固件与软件相互兼容。请更新您的固件。</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Changing the global PIN is a sensitive operation!</source>
        <translation>更改全局 PIN 码是一项敏感操作！</translation>
    </message>
    <message>
        <source>IF YOU FORGET YOUR GLOBAL PIN OR YOU DISCONNECT THE DEVICE DURING ENCRYPTION ALL OF YOUR WALLETS WILL BE PERMANENTLY LOST!</source>
        <translation>如果您忘记全局 PIN 码，或在加密过程中断开设备连接，您的所有钱包都将永久丢失！</translation>
    </message>
    <message>
        <source> CONFIRM THAT YOU HAVE MADE A BACKUP BEFORE PROCEEDING!</source>
        <translation>请在继续之前确认您已完成备份！</translation>
    </message>
    <message>
        <source>Change global password/PIN</source>
        <translation>更改全局密码/PIN 码</translation>
    </message>
    <message>
        <source>Device working</source>
        <translation>设备正在工作</translation>
    </message>
    <message>
        <source>Reading SD card...</source>
        <translation>正在读取 SD 卡...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Are you sure you want to format (erase) this SD card?</source>
        <translation>确定要格式化（清除）此 SD 卡吗？</translation>
    </message>
    <message>
        <source>Please confirm the formatting on your Kettara.</source>
        <translation>请在您的 Kettara 上确认格式化。</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>备份失败</translation>
    </message>
    <message>
        <source>Your backup failed with an error: %1</source>
        <translation>备份失败，错误：%1</translation>
    </message>
    <message>
        <source>The QR pages could not be saved in %1.</source>
        <translation>无法将 QR 页面保存到 %1。</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all &quot;Don&apos;t show this again&quot; confirmation windows?</source>
        <translation>确定要重置所有“不再显示”确认窗口吗？</translation>
    </message>
    <message>
        <source>Kettara settings</source>
        <translation>Kettara 设置</translation>
    </message>
    <message>
        <source>Application version</source>
        <translation>应用程序版本</translation>
    </message>
    <message>
        <source>Device firmware</source>
        <translation>设备固件</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>应用程序设置</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好设置</translation>
    </message>
    <message>
        <source>Show/Hide currencies</source>
        <translation>显示/隐藏币种</translation>
    </message>
    <message>
        <source>Update software</source>
        <translation>更新软件</translation>
    </message>
    <message>
        <source>Reset all warnings</source>
        <translation>重置所有警告</translation>
    </message>
    <message>
        <source>Add/Modify custom networks</source>
        <translation>添加/修改自定义网络</translation>
    </message>
    <message>
        <source>Add/Modify custom tokens</source>
        <translation>添加/修改自定义代币</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Rename device</source>
        <translation>重命名设备</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>更新固件</translation>
    </message>
    <message>
        <source>Change global Pin/Pass</source>
        <translation>更改全局 PIN 码/密码</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>仅查看模式</translation>
    </message>
    <message>
        <source>Back up &amp; restore</source>
        <translation>备份与恢复</translation>
    </message>
    <message>
        <source>Back up device</source>
        <translation>备份设备</translation>
    </message>
    <message>
        <source>Restore device</source>
        <translation>恢复设备</translation>
    </message>
    <message>
        <source>Erase backups</source>
        <translation>清除备份</translation>
    </message>
    <message>
        <source>Format SD card</source>
        <translation>格式化 SD 卡</translation>
    </message>
    <message>
        <source>Export settings</source>
        <translation>导出设置</translation>
    </message>
    <message>
        <source>Import settings</source>
        <translation>导入设置</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>许可证</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>最终用户许可协议</translation>
    </message>
    <message>
        <source>OSS licenses</source>
        <translation>开源软件许可证</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>在线帮助</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Device name successfully changed.</source>
        <translation>设备名称已成功更改。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>An SD card was not detected</source>
        <translation>未检测到 SD 卡</translation>
    </message>
    <message>
        <source>An unspecified error occured when fetching backups, please contact support and give them this information: 0x%1</source>
        <translation>获取备份时发生未指明的错误，请联系支持团队并提供以下信息：0x%1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>The SD card was formatted successfully, you may now use it for backups.</source>
        <translation>SD 卡已成功格式化，现在可以用于备份。</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>请选择文件</translation>
    </message>
    <message>
        <source>Kettara firmware (*.bin)</source>
        <translation>Kettara 固件 (*.bin)</translation>
    </message>
    <message>
        <source>Show/Hide Currencies</source>
        <translation>显示/隐藏币种</translation>
    </message>
    <message>
        <source>Update Software</source>
        <translation>更新软件</translation>
    </message>
    <message>
        <source>Reset All Warinings</source>
        <translation>重置所有警告</translation>
    </message>
    <message>
        <source>Add/Modify Custom Networks</source>
        <translation>添加/修改自定义网络</translation>
    </message>
    <message>
        <source>Add/Modify Custom Tokens</source>
        <translation>添加/修改自定义代币</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>重命名设备</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>更新固件</translation>
    </message>
    <message>
        <source>Change Global Pass/PIN</source>
        <translation>更改全局密码/PIN 码</translation>
    </message>
    <message>
        <source>Restore Device</source>
        <translation>恢复设备</translation>
    </message>
    <message>
        <source>Format SD Card</source>
        <translation>格式化 SD 卡</translation>
    </message>
    <message>
        <source>Back up Device</source>
        <translation>备份设备</translation>
    </message>
    <message>
        <source>Licences</source>
        <translation>许可证</translation>
    </message>
    <message>
        <source>Stop right there</source>
        <translation>请就此止步</translation>
    </message>
    <message>
        <source>Remove backups</source>
        <translation>移除备份</translation>
    </message>
    <message>
        <source>Choose one of the &lt;b&gt;settings&lt;/b&gt; on the left side.</source>
        <translation>请从左侧选择一项&lt;b&gt;设置&lt;/b&gt;。</translation>
    </message>
    <message numerus="yes">
        <source>WARNING: This SD card contains %1 backups, are you sure you want to format (erase) it?</source>
        <comment>number of backups on the card</comment>
        <translation>
            <numerusform>警告：此 SD 卡包含 %1 个备份，确定要将其格式化（清除）吗？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SignMessageCopyRow</name>
    <message>
        <source>Copied!</source>
        <translation>已复制！</translation>
    </message>
</context>
<context>
    <name>StandardButton</name>
    <message>
        <source>SEND</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Speed Up</source>
        <translation>加速</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>委托</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Send NFT</source>
        <translation>发送 NFT</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>转账</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>授权</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>提取</translation>
    </message>
    <message>
        <source>Please only send to %1 addresses!&lt;br&gt;</source>
        <translation>请仅发送到 %1 地址！&lt;br&gt;</translation>
    </message>
    <message>
        <source>Contains unknown data provided by 3rd party.</source>
        <translation>包含由第三方提供的未知数据。</translation>
    </message>
    <message>
        <source>Contains custom instructions provided by 3rd party.</source>
        <translation>包含由第三方提供的自定义指令。</translation>
    </message>
    <message>
        <source>From</source>
        <translation>发送方</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>钱包</translation>
    </message>
    <message>
        <source>From pool ID:
%1</source>
        <translation>来源池 ID：
%1</translation>
    </message>
    <message>
        <source>To pool name:
%1</source>
        <translation>目标池名称：
%1</translation>
    </message>
    <message>
        <source>To pool ID:
%1</source>
        <translation>目标池 ID：
%1</translation>
    </message>
    <message>
        <source>To</source>
        <translation>接收方</translation>
    </message>
    <message>
        <source>Send To</source>
        <translation>发送至</translation>
    </message>
    <message>
        <source>To (%1)</source>
        <translation>接收方 (%1)</translation>
    </message>
    <message>
        <source>You are approving currency transfer of %1 from %3 to %2 network</source>
        <translation>您正在授权将 %1 从 %3 网络转移到 %2 网络</translation>
    </message>
    <message>
        <source>You are transfering %1 from %3 to %2 network</source>
        <translation>您正在将 %1 从 %3 网络转移到 %2 网络</translation>
    </message>
    <message>
        <source>&lt;br&gt;Approval grants 3rd party access to your funds! </source>
        <translation>&lt;br&gt;授权将允许第三方访问您的资金！</translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>警告：</translation>
    </message>
    <message>
        <source>You are transfering funds via &lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; with URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt;. Gas limit and gas price was obtained from %1, we suggest you leave them as they are preset.&lt;br&gt;&lt;br&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%3&lt;/font&gt;</source>
        <translation>您正在通过 &lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt;（URL 为 &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt;）转移资金。Gas 上限和 Gas 价格由 %1 提供，建议您保留预设值。&lt;br&gt;&lt;br&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%3&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction.</source>
        <translation>资金不足，无法完成此交易。</translation>
    </message>
    <message>
        <source>You must withdraw the awards before unregistering!</source>
        <translation>注销前您必须先提取奖励！</translation>
    </message>
    <message>
        <source>ERROR: UNKNOWN ACTION</source>
        <translation>错误：未知操作</translation>
    </message>
    <message>
        <source>Cannot create wallet</source>
        <translation>无法创建钱包</translation>
    </message>
    <message>
        <source>Destination wallet does not exist. You are not sending enough funds to pay for creation of the destination wallet! Send at least %1 %2.</source>
        <translation>目标钱包不存在。您发送的资金不足以支付创建目标钱包的费用！请至少发送 %1 %2。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cannot create token wallet</source>
        <translation>无法创建代币钱包</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist. You don&apos;t have enough funds in your %2 wallet to pay for destination token wallet creation! This would cost %1 %2.</source>
        <translation>目标代币钱包不存在。您的 %2 钱包中资金不足，无法支付创建目标代币钱包的费用！此操作需花费 %1 %2。</translation>
    </message>
    <message>
        <source>Create token wallet?</source>
        <translation>创建代币钱包？</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist. Would you like to pay for destination token wallet creation? This will cost you an additional %1 %2.</source>
        <translation>目标代币钱包不存在。是否要支付创建目标代币钱包的费用？这将额外花费 %1 %2。</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist and can not be created because you entered a token address for destination.</source>
        <translation>目标代币钱包不存在，且由于您输入的目标是代币地址，因此无法创建该钱包。</translation>
    </message>
    <message>
        <source>You are attempting to send to an account that doesn&apos;t exist. </source>
        <translation>您正尝试发送到一个不存在的账户。</translation>
    </message>
    <message>
        <source>Would you like to create it?</source>
        <translation>是否要创建该账户？</translation>
    </message>
    <message>
        <source>Would you like to pay for its creation? This will cost you an additional %1 %2.</source>
        <translation>是否要支付创建该账户的费用？这将额外花费 %1 %2。</translation>
    </message>
    <message>
        <source>Would you like to subtract the account creation fee of %1 %2 from the final total automatically?&lt;br&gt;&lt;br&gt;This would make the final send amount:&lt;br&gt;&lt;b&gt; %3 %4&lt;/b&gt;</source>
        <translation>是否要从最终总额中自动扣除 %1 %2 的账户创建费？&lt;br&gt;&lt;br&gt;这样最终发送金额将为：&lt;br&gt;&lt;b&gt; %3 %4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Sending this much would leave you with %1 %2, which is not enough to pay the %3 %2 creation fee.</source>
        <translation>发送此金额后您将剩余 %1 %2，不足以支付 %3 %2 的创建费。</translation>
    </message>
    <message>
        <source>Create account?</source>
        <translation>创建账户？</translation>
    </message>
    <message>
        <source>Cannot create</source>
        <translation>无法创建</translation>
    </message>
    <message>
        <source>AE_Error</source>
        <translation>AE_Error</translation>
    </message>
    <message>
        <source>An unexpected error occured. Error code: %1</source>
        <translation>发生意外错误。错误代码：%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The webservice could not be reached or sent an invalid response. Please check our server status page for more information or contact our support if this happens often.</source>
        <translation>无法访问网络服务，或服务返回了无效响应。请查看我们的服务器状态页面了解详情；如果此问题经常出现，请联系我们的支持团队。</translation>
    </message>
    <message>
        <source>Please enter a destination address!</source>
        <translation>请输入目标地址！</translation>
    </message>
    <message>
        <source>This address type is not supported.</source>
        <translation>不支持此地址类型。</translation>
    </message>
    <message>
        <source>Destination tag cannot be larger than 4294967295!</source>
        <translation>目标标签不能大于 4294967295！</translation>
    </message>
    <message>
        <source>Ripple doesn&apos;t allow sending to source address!</source>
        <translation>Ripple 不允许发送到来源地址！</translation>
    </message>
    <message>
        <source>Please enter amount.</source>
        <translation>请输入金额。</translation>
    </message>
    <message>
        <source>A minimum of 1 %1 fee is needed.</source>
        <translation>至少需要 1 %1 的手续费。</translation>
    </message>
    <message>
        <source>That is not a valid %1 address.</source>
        <translation>这不是有效的 %1 地址。</translation>
    </message>
    <message>
        <source>You do not have enough %3 on %1 to pay for the fee. You have: %2 %3</source>
        <translation>您在 %1 上的 %3 不足以支付手续费。您拥有：%2 %3</translation>
    </message>
    <message>
        <source>You do not have enough %1 to pay for this transaction.</source>
        <translation>您的 %1 不足以支付此交易。</translation>
    </message>
    <message>
        <source>You are sending to an empty %1 account, you need to send at least %2 %1</source>
        <translation>您正在向一个空的 %1 账户发送，至少需要发送 %2 %1</translation>
    </message>
    <message>
        <source>An unexpected error occured. Error code: TE_%1</source>
        <translation>发生意外错误。错误代码：TE_%1</translation>
    </message>
    <message>
        <source>High Transaction Fee!</source>
        <translation>交易手续费过高！</translation>
    </message>
    <message>
        <source>Unusual fee</source>
        <translation>手续费异常</translation>
    </message>
    <message>
        <source>You submitted the transaction with a fee below recommended limits, the transaction may be rejected by the network. Are you sure you want to continue?</source>
        <translation>您提交的交易手续费低于建议范围，该交易可能会被网络拒绝。确定要继续吗？</translation>
    </message>
    <message>
        <source>You submitted the transaction with a fee far above recommended limits. Your transaction would likely succeed with lower fees. Are you sure you want to continue?</source>
        <translation>您提交的交易手续费远高于建议范围。使用更低的手续费，您的交易也很可能成功。确定要继续吗？</translation>
    </message>
    <message>
        <source>The exchange provided an unfunded account with a minimum amount that is too low to create it. Please contact their support and give them this information: Unfunded %1 account - %2 - with minAmount: %3</source>
        <translation>兑换服务商提供了一个无资金账户，但其最低金额过低，不足以创建该账户。请联系其支持团队并提供以下信息：Unfunded %1 account - %2 - with minAmount: %3</translation>
    </message>
    <message>
        <source>Exchange transaction</source>
        <translation>兑换交易</translation>
    </message>
    <message>
        <source>Please confirm that the exchange transaction details are correct. The exchange-supplied information will be cryptographically verified on your Kettara.</source>
        <translation>请确认兑换交易的详细信息正确无误。兑换服务商提供的信息将在您的 Kettara 上进行加密验证。</translation>
    </message>
    <message>
        <source>Transaction timed out.</source>
        <translation>交易超时。</translation>
    </message>
    <message>
        <source>You are about to send all funds. You will not be able to send tokens (pay for fees) from this wallet anymore. Do you wish to continue?</source>
        <translation>您即将发送全部资金。此后您将无法再从此钱包发送代币（支付手续费）。是否继续？</translation>
    </message>
    <message>
        <source>Total amount in this wallet is too low to perform this action!</source>
        <translation>此钱包中的总金额过低，无法执行此操作！</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Proceeding will leave your wallet unable to spend rewards. Keep some ADA to maintain access.</source>
        <translation>继续操作将导致您的钱包无法使用奖励。请保留一些 ADA 以维持访问。</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>正在发送</translation>
    </message>
    <message>
        <source>The transaction is being sent to the blockchain. Please wait...</source>
        <translation>正在将交易发送到区块链。请稍候...</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Original transaction already confirmed, speedup not possible!</source>
        <translation>原交易已确认，无法加速！</translation>
    </message>
    <message>
        <source>Speedup fee too low!</source>
        <translation>加速手续费过低！</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Transaction sent successfully!</source>
        <translation>交易已成功发送！</translation>
    </message>
    <message>
        <source>KYC required</source>
        <translation>需要 KYC 验证</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.&lt;br&gt;&lt;br&gt;Please send an email with the following information:&lt;br&gt;&lt;br&gt;&lt;b&gt;Transaction ID&lt;/b&gt;: %1&lt;br&gt;&lt;br&gt;&lt;b&gt;To&lt;/b&gt;: %2&lt;br&gt;&lt;br&gt;and you will be contacted by the exchange staff.</source>
        <translation>此笔交易已被兑换服务商暂扣。对方要求您提交个人信息以验证身份。&lt;br&gt;&lt;br&gt;请发送一封包含以下信息的电子邮件：&lt;br&gt;&lt;br&gt;&lt;b&gt;交易 ID&lt;/b&gt;：%1&lt;br&gt;&lt;br&gt;&lt;b&gt;收款方&lt;/b&gt;：%2&lt;br&gt;&lt;br&gt;之后兑换服务商的工作人员会与您联系。</translation>
    </message>
    <message>
        <source>Exchange ID: %1</source>
        <translation>兑换 ID：%1</translation>
    </message>
    <message>
        <source>Hello,

I would like to verify my identity for the transaction: %1</source>
        <translation>您好：

我想为以下交易验证我的身份：%1</translation>
    </message>
    <message>
        <source>Enter a gas price above 0: the network&apos;s gas prices could not be fetched.</source>
        <translation>请输入大于 0 的 Gas 价格：无法获取网络的 Gas 价格。</translation>
    </message>
    <message>
        <source>Enter a fee above 0: the network&apos;s fees could not be fetched.</source>
        <translation>请输入大于 0 的手续费：无法获取网络的手续费。</translation>
    </message>
    <message>
        <source>Enter a gas price above 0.</source>
        <translation>请输入大于 0 的 Gas 价格。</translation>
    </message>
    <message>
        <source>Enter a fee above 0.</source>
        <translation>请输入大于 0 的手续费。</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices are still being fetched. Confirm once they are shown, or enter a gas price of your own in manual mode.</source>
        <translation>仍在获取网络的 Gas 价格。请在显示后再确认，或在手动模式中输入您自己的 Gas 价格。</translation>
    </message>
    <message>
        <source>The network&apos;s fees are still being fetched. Confirm once they are shown, or enter a fee of your own in manual mode.</source>
        <translation>仍在获取网络的手续费。请在显示后再确认，或在手动模式中输入您自己的手续费。</translation>
    </message>
    <message>
        <source>A speed-up must pay more than the transaction it replaces: enter at least %1 %2.</source>
        <translation>加速交易支付的费用必须高于被替换的交易：请至少输入 %1 %2。</translation>
    </message>
    <message>
        <source>The transaction to speed up was not found: it may have been mined or dropped meanwhile, so nothing was signed.</source>
        <translation>未找到要加速的交易：它可能已在此期间被打包进区块或被丢弃，因此未签署任何内容。</translation>
    </message>
    <message>
        <source>This transaction would cost %1 in fees! Are you sure you want to proceed?</source>
        <translation>此交易将花费 %1 的手续费！确定要继续吗？</translation>
    </message>
    <message>
        <source>This transaction would cost %1 in fees, and the value of what it sends is not known! Are you sure you want to proceed?</source>
        <translation>此交易将花费 %1 的手续费，且所发送内容的价值未知！确定要继续吗？</translation>
    </message>
</context>
<context>
    <name>TotalAmountContainer</name>
    <message>
        <source>Total</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>Max fee</source>
        <translation>最高手续费</translation>
    </message>
    <message>
        <source>Approximate fee</source>
        <translation>预估手续费</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>手续费</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1：</translation>
    </message>
    <message>
        <source>Additional funds needed:</source>
        <translation>需要额外资金：</translation>
    </message>
    <message>
        <source>Sending Cardano (tokens) currently requires %1 to be included in the transaction. This is required by Cardano protocol.</source>
        <translation>目前发送 Cardano（代币）时，交易中需要包含 %1。这是 Cardano 协议的要求。</translation>
    </message>
    <message>
        <source>Relay fee: </source>
        <translation>中继费：</translation>
    </message>
    <message>
        <source>Due to the nature of %1 blockchain, transaction fees can change with each block.</source>
        <translation>由于 %1 区块链的特性，交易手续费可能随每个区块而变化。</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsPerson</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>复制地址</translation>
    </message>
    <message>
        <source>Confirmed transaction</source>
        <translation>已确认的交易</translation>
    </message>
    <message>
        <source>Rejected transaction</source>
        <translation>已拒绝的交易</translation>
    </message>
    <message>
        <source>Pending transaction</source>
        <translation>待处理的交易</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>已复制！</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!</source>
        <translation>您正在尝试复制 Kettara 漏洞赏金钱包的地址。请勿向此地址发送资金！</translation>
    </message>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: </source>
        <translation>这是 KETTARA 漏洞赏金钱包。请勿向此地址发送资金：</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>发送方</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>收款人</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>质押池</translation>
    </message>
    <message>
        <source>You</source>
        <translation>您</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>合约地址</translation>
    </message>
    <message>
        <source>Replaced by another transaction of the same nonce: nothing was paid</source>
        <translation>已被另一笔相同 nonce 的交易替换：未支付任何款项</translation>
    </message>
    <message>
        <source>Not sent: the network does not have this transaction, so nothing was paid</source>
        <translation>未发送：网络中没有这笔交易，因此未支付任何款项</translation>
    </message>
    <message>
        <source>Not known whether it was sent: its broadcast got no answer. The network is asked about it until it tells</source>
        <translation>不确定是否已发送：广播没有得到回应。将持续向网络查询，直到其给出答复</translation>
    </message>
    <message>
        <source>Waits for nonce %1 of this account, which the network does not have: the next send takes it</source>
        <translation>正在等待此账户的 nonce %1，网络中没有它：下一次发送将使用它</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsTxHash</name>
    <message>
        <source>Click here to copy the Transaction ID</source>
        <translation>点击此处复制交易 ID</translation>
    </message>
    <message>
        <source>Receiver transaction ID</source>
        <translation>接收方交易 ID</translation>
    </message>
    <message>
        <source>Sender transaction ID</source>
        <translation>发送方交易 ID</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>已复制！</translation>
    </message>
</context>
<context>
    <name>TransactionFeeSlider</name>
    <message>
        <source>This currency has a fixed fee %1 %2 per transaction.</source>
        <translation>此币种每笔交易收取固定手续费 %1 %2。</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Gas 价格</translation>
    </message>
    <message>
        <source>Transaction tip</source>
        <translation>交易小费</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>交易手续费</translation>
    </message>
    <message>
        <source>Turn on advanced mode to use this feature.</source>
        <translation>开启高级模式以使用此功能。</translation>
    </message>
    <message>
        <source>Switch to manual fees</source>
        <translation>切换为手动手续费</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不适用</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message>
        <source>Only level</source>
        <translation>唯一档位</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>固定手续费</translation>
    </message>
</context>
<context>
    <name>TransactionGenerator</name>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Transaction sent successfully!</source>
        <translation>交易已成功发送！</translation>
    </message>
</context>
<context>
    <name>TransactionsList</name>
    <message>
        <source>TOKEN</source>
        <translation>代币</translation>
    </message>
    <message>
        <source>NFT id: </source>
        <translation>NFT ID：</translation>
    </message>
    <message>
        <source>UNDEFINED</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 IN PROGRESS</source>
        <translation>%1 兑换进行中</translation>
    </message>
    <message>
        <source>EXCHANGED %1 TO %2</source>
        <translation>已将 %1 兑换为 %2</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 REFUNDED</source>
        <translation>%1 兑换已退款</translation>
    </message>
    <message>
        <source>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</source>
        <translation>点击此处 - 需要进行兑换验证</translation>
    </message>
    <message>
        <source>SENT TOKEN</source>
        <translation>已发送代币</translation>
    </message>
    <message>
        <source>RECEIVED TOKEN</source>
        <translation>已接收代币</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>创建账户</translation>
    </message>
    <message>
        <source>REGISTER ADDRESS</source>
        <translation>注册地址</translation>
    </message>
    <message>
        <source>UNREGISTER ADDRESS</source>
        <translation>注销地址</translation>
    </message>
    <message>
        <source>DELEGATE TO POOL</source>
        <translation>委托给质押池</translation>
    </message>
    <message>
        <source>DRep ACTION</source>
        <translation>DRep 操作</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>已授权转账</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>转出</translation>
    </message>
    <message>
        <source>SENT NFT</source>
        <translation>已发送 NFT</translation>
    </message>
    <message>
        <source>RECEIVED NFT</source>
        <translation>已接收 NFT</translation>
    </message>
    <message>
        <source>EXCHANGE</source>
        <translation>兑换</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Speed up %1 transaction</source>
        <translation>加速 %1 交易</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>加速</translation>
    </message>
    <message>
        <source>Exchange verification of transaction %1</source>
        <translation>交易 %1 的兑换验证</translation>
    </message>
    <message>
        <source>Transaction ID: %1</source>
        <translation>交易 ID：%1</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.</source>
        <translation>此笔交易已被兑换服务商暂扣。对方要求您提交个人信息以验证身份。</translation>
    </message>
    <message>
        <source>Please send an email with the following information:</source>
        <translation>请发送一封包含以下信息的电子邮件：</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transaction ID&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;交易 ID&lt;/b&gt;：%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;To&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;收款方&lt;/b&gt;：%1</translation>
    </message>
    <message>
        <source>and you will be contacted by the exchange staff.</source>
        <translation>之后兑换服务商的工作人员会与您联系。</translation>
    </message>
    <message>
        <source>KYC Required</source>
        <translation>需要 KYC 验证</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Transaction List</source>
        <translation>交易列表</translation>
    </message>
    <message>
        <source>Click to show transactions</source>
        <translation>点击显示交易</translation>
    </message>
    <message>
        <source>No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1</source>
        <translation>此钱包类型无法显示交易记录，但仍可发送、接收和查看余额。%1</translation>
    </message>
    <message>
        <source>Click here to learn more.</source>
        <translation>点击此处了解详情。</translation>
    </message>
    <message>
        <source>Transaction was rejected</source>
        <translation>交易已被拒绝</translation>
    </message>
    <message>
        <source>Transaction is pending</source>
        <translation>交易待处理</translation>
    </message>
    <message>
        <source>Speed the transaction up by paying higher fees</source>
        <translation>支付更高的手续费以加速交易</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>显示详情</translation>
    </message>
    <message>
        <source>TxHash</source>
        <translation>交易哈希</translation>
    </message>
    <message>
        <source>From</source>
        <translation>发送方</translation>
    </message>
    <message>
        <source>To</source>
        <translation>接收方</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>手续费</translation>
    </message>
    <message>
        <source>Transactions list provided by %1</source>
        <translation>交易列表由 %1 提供</translation>
    </message>
    <message>
        <source>Replaced by another transaction of the same nonce: nothing was paid</source>
        <translation>已被另一笔相同 nonce 的交易替换：未支付任何款项</translation>
    </message>
    <message>
        <source>Not sent: the network does not have this transaction, so nothing was paid</source>
        <translation>未发送：网络中没有这笔交易，因此未支付任何款项</translation>
    </message>
    <message>
        <source>Not known whether it was sent: its broadcast got no answer. The network is asked about it until it tells</source>
        <translation>不确定是否已发送：广播没有得到回应。将持续向网络查询，直到其给出答复</translation>
    </message>
    <message>
        <source>Waits for nonce %1 of this account, which the network does not have: the next send takes it</source>
        <translation>正在等待此账户的 nonce %1，网络中没有它：下一次发送将使用它</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>未支付</translation>
    </message>
</context>
<context>
    <name>TutorialManager</name>
    <message>
        <source>WELCOME</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Thank you for your purchase of Kettara.&lt;br&gt;&lt;br&gt; This tutorial will introduce you to the basic safety requirements for your Kettara crypto wallet. Kettara has many security features and one of the most fundamental is the &lt;b&gt;Global&lt;/b&gt; password and pin. This password and pin is used to lock/encrypt the entire device.</source>
        <translation>感谢您购买 Kettara。&lt;br&gt;&lt;br&gt;本教程将向您介绍 Kettara 加密货币钱包的基本安全要求。Kettara 具有多项安全功能，其中最基本的一项是&lt;b&gt;全局&lt;/b&gt;密码和 PIN 码。该密码和 PIN 码用于锁定/加密整个设备。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>SECURITY</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Make sure you choose a long and secure password and pin combination. Both ensure that all your crypto wallets are protected.&lt;br&gt;&lt;br&gt; For additional security you will have an option to specify an additional password and pin individual to every wallet. Only when the device password and pin and optionally wallet password and pin are entered correctly will you have access to your crypto wallets.&lt;br&gt;&lt;br&gt;&lt;b&gt;MAKE SURE TO CHOOSE A GOOD DEVICE AND WALLET PASSWORD AND PIN AND REMEMBER THEM!&lt;br&gt;&lt;br&gt; WITHOUT THEM NO RECOVERY IS POSSIBLE! &lt;br&gt;&lt;/b&gt;&lt;br&gt;For tips on password and pin &lt;a href=&quot;%1&quot;&gt;CLICK HERE&lt;/a&gt;.</source>
        <translation>请务必选择一个足够长且安全的密码和 PIN 码组合。两者共同确保您所有的加密货币钱包都受到保护。&lt;br&gt;&lt;br&gt;为进一步增强安全性，您还可以为每个钱包单独设置额外的密码和 PIN 码。只有正确输入设备密码和 PIN 码（以及可选的钱包密码和 PIN 码）后，您才能访问您的加密货币钱包。&lt;br&gt;&lt;br&gt;&lt;b&gt;请务必为设备和钱包选择安全的密码和 PIN 码，并牢记它们！&lt;br&gt;&lt;br&gt;一旦遗忘，将无法恢复！&lt;br&gt;&lt;/b&gt;&lt;br&gt;如需密码和 PIN 码方面的建议，请&lt;a href=&quot;%1&quot;&gt;点击此处&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Set global password and PIN</source>
        <translation>设置全局密码和 PIN 码</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>You disconnected the device being configured.</source>
        <translation>您断开了正在配置的设备。</translation>
    </message>
    <message>
        <source>Device already set up</source>
        <translation>设备已设置</translation>
    </message>
    <message>
        <source>This device already has a global password and PIN. Enter that password here and the PIN on the device to unlock it.</source>
        <translation>此设备已有全局密码和 PIN 码。请在此输入该密码，并在设备上输入 PIN 码以解锁。</translation>
    </message>
</context>
<context>
    <name>UnlockedScreen</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Kettara is deprecating EOS support, and will remove it in next release!</source>
        <translation>Kettara 即将停止支持 EOS，并将在下一版本中移除相关支持！</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>You must enable WalletConnect in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>您必须先在“设置/应用程序设置/偏好设置”中启用 WalletConnect！</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>仅查看模式</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>资产组合</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>购买</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>兑换</translation>
    </message>
    <message>
        <source>My NFTs</source>
        <translation>我的 NFT</translation>
    </message>
    <message>
        <source>Add wallet</source>
        <translation>添加钱包</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Export to mobile</source>
        <translation>导出到移动设备</translation>
    </message>
    <message>
        <source>Not backed up</source>
        <translation>未备份</translation>
    </message>
    <message>
        <source>Backed up</source>
        <translation>已备份</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>有延迟</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已断开连接</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Certificate error</source>
        <translation>证书错误</translation>
    </message>
    <message>
        <source>API rate limit reached</source>
        <translation>已达到 API 速率限制</translation>
    </message>
    <message>
        <source>### Networks with issues:</source>
        <translation>### 存在问题的网络：</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Click here to view all transactions</source>
        <translation>点击此处查看所有交易</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>You are trying to open WalletConnect link from a web page, but you have unfinished work open. Do you want to close active windows and start WalletConnect?</source>
        <translation>您正尝试从网页打开 WalletConnect 链接，但仍有未完成的工作。是否要关闭活动窗口并启动 WalletConnect？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>已是最新</translation>
    </message>
    <message>
        <source>Your firmware is up to date.</source>
        <translation>您的固件已是最新版本。</translation>
    </message>
    <message>
        <source>Backed up?</source>
        <translation>已备份？</translation>
    </message>
    <message>
        <source>Before proceeding you should confirm that your backup is recent.</source>
        <translation>继续之前，请确认您的备份是最新的。</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>正在更新</translation>
    </message>
    <message>
        <source>Check your device for further instructions.</source>
        <translation>请查看您的设备以获取进一步说明。</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>检查更新失败</translation>
    </message>
    <message>
        <source>Update status: %1</source>
        <translation>更新状态：%1</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>更新失败</translation>
    </message>
    <message>
        <source>Firmware updated</source>
        <translation>固件已更新</translation>
    </message>
    <message>
        <source>Your device is now updated.</source>
        <translation>您的设备已更新。</translation>
    </message>
    <message>
        <source>Your software is up to date.</source>
        <translation>您的软件已是最新版本。</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>检查更新失败</translation>
    </message>
    <message>
        <source>Update Status: %1</source>
        <translation>更新状态：%1</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>COPIED!</source>
        <translation>已复制！</translation>
    </message>
    <message>
        <source>This wallet is</source>
        <translation>此钱包</translation>
    </message>
    <message>
        <source>secure!</source>
        <translation>安全！</translation>
    </message>
    <message>
        <source>NOT secure!</source>
        <translation>不安全！</translation>
    </message>
    <message>
        <source>NFTs</source>
        <translation>NFT</translation>
    </message>
    <message>
        <source>Reveal private key</source>
        <translation>显示私钥</translation>
    </message>
    <message>
        <source>Click here to edit wallet name</source>
        <translation>点击此处编辑钱包名称</translation>
    </message>
    <message>
        <source>Click here to copy account name</source>
        <translation>点击此处复制账户名称</translation>
    </message>
    <message>
        <source>Click here to copy address</source>
        <translation>点击此处复制地址</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不适用</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>You do not have enough funds in this wallet to preform this action</source>
        <translation>此钱包中的资金不足，无法执行此操作</translation>
    </message>
    <message>
        <source>TRADE</source>
        <translation>买卖</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>接收</translation>
    </message>
</context>
<context>
    <name>WalletConnect2</name>
    <message>
        <source>Connection to the WalletConnect relay lost</source>
        <translation>与 WalletConnect 中继的连接已断开</translation>
    </message>
    <message>
        <source>Required currency %1 is not enabled</source>
        <translation>未启用所需的币种 %1</translation>
    </message>
    <message>
        <source>No wallets for required currency %1</source>
        <translation>没有所需币种 %1 的钱包</translation>
    </message>
    <message>
        <source>Connection request contains an unknown currency</source>
        <translation>连接请求包含未知币种</translation>
    </message>
    <message>
        <source>Remote server doesn&apos;t support proposed wallets</source>
        <translation>远程服务器不支持所提议的钱包</translation>
    </message>
</context>
<context>
    <name>WalletConnectBase</name>
    <message>
        <source>Error decoding transaction data</source>
        <translation>解码交易数据时出错</translation>
    </message>
</context>
<context>
    <name>WalletSubMenu</name>
    <message>
        <source>Device action required</source>
        <translation>需要在设备上操作</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Revealing the private key for this wallet will mark it as unsecure permanently. For maximum security we recommend creating a new secure wallet.</source>
        <translation>显示此钱包的私钥会将其永久标记为不安全。为获得最高安全性，建议您创建一个新的安全钱包。</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>钱包密码：</translation>
    </message>
    <message>
        <source>To reveal the private key of this wallet you will need to enter its password.</source>
        <translation>要显示此钱包的私钥，您需要输入其密码。</translation>
    </message>
    <message>
        <source>REVEAL WALLET</source>
        <translation>显示钱包</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to reveal the private key of the wallet.</source>
        <translation>请在您的 Kettara 上输入钱包 PIN 码以显示该钱包的私钥。</translation>
    </message>
    <message>
        <source>Manage NFTs</source>
        <translation>管理 NFT</translation>
    </message>
    <message>
        <source>Staking (no Shelley funds available)</source>
        <translation>质押（无可用的 Shelley 资金）</translation>
    </message>
    <message>
        <source>Staking</source>
        <translation>质押</translation>
    </message>
    <message>
        <source>Staking (busy)</source>
        <translation>质押（忙碌中）</translation>
    </message>
    <message>
        <source>Pool details</source>
        <translation>质押池详情</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>委托</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>暂无可用的质押池！请稍后重试。</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>You must withdraw rewards first.</source>
        <translation>您必须先提取奖励。</translation>
    </message>
    <message>
        <source>Withdraw rewards</source>
        <translation>提取奖励</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Governance</source>
        <translation>治理</translation>
    </message>
    <message>
        <source>Abstain from voting</source>
        <translation>弃权</translation>
    </message>
    <message>
        <source>✔ Abstain from voting</source>
        <translation>✔ 弃权</translation>
    </message>
    <message>
        <source>You must register staking address first.</source>
        <translation>您必须先注册质押地址。</translation>
    </message>
    <message>
        <source>No confidence vote</source>
        <translation>不信任投票</translation>
    </message>
    <message>
        <source>✔ No confidence vote</source>
        <translation>✔ 不信任投票</translation>
    </message>
    <message>
        <source>✔ Delegate to DRep</source>
        <translation>✔ 委托给 DRep</translation>
    </message>
    <message>
        <source>Delegate to DRep</source>
        <translation>委托给 DRep</translation>
    </message>
    <message>
        <source>DRep details</source>
        <translation>DRep 详情</translation>
    </message>
    <message>
        <source>Open parent wallet</source>
        <translation>打开父钱包</translation>
    </message>
    <message>
        <source>Enable %1 to enable this button</source>
        <translation>启用 %1 以启用此按钮</translation>
    </message>
    <message>
        <source>Copy to network</source>
        <translation>复制到网络</translation>
    </message>
    <message>
        <source>Transfer out</source>
        <translation>转出</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>You must enable WalletConnect in Settings/Preferences first!</source>
        <translation>您必须先在“设置/偏好设置”中启用 WalletConnect！</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Turn on WalletConnect to use this feature.</source>
        <translation>开启 WalletConnect 以使用此功能。</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>钱包密码</translation>
    </message>
    <message>
        <source>Changing Wallet Password for %1
%2</source>
        <translation>正在更改 %1 的钱包密码
%2</translation>
    </message>
    <message>
        <source>Transaction list</source>
        <translation>交易列表</translation>
    </message>
    <message>
        <source>Show wallet</source>
        <translation>显示钱包</translation>
    </message>
    <message>
        <source>Hide wallet</source>
        <translation>隐藏钱包</translation>
    </message>
    <message>
        <source>The wallet&apos;s visibility could not be changed.</source>
        <translation>无法更改钱包的可见性。</translation>
    </message>
    <message>
        <source>Are you sure you want to hide this wallet?</source>
        <translation>确定要隐藏此钱包吗？</translation>
    </message>
    <message>
        <source>Secure now</source>
        <translation>立即保护</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>重命名钱包</translation>
    </message>
    <message>
        <source>Sign message</source>
        <translation>签名消息</translation>
    </message>
    <message>
        <source>Your firmware is too old and should be updated immediately!</source>
        <translation>您的固件版本过旧，应立即更新！</translation>
    </message>
    <message>
        <source>To sign message with this wallet you will need to enter its password.</source>
        <translation>要使用此钱包签名消息，您需要输入其密码。</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to sign the data.</source>
        <translation>请在您的 Kettara 上输入钱包 PIN 码以对数据签名。</translation>
    </message>
    <message>
        <source>Reveal private key</source>
        <translation>显示私钥</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>验证钱包</translation>
    </message>
    <message>
        <source>Wallet password: </source>
        <translation>钱包密码：</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.&lt;br&gt;</source>
        <translation>请输入密码，以验证钱包密码和 PIN 码是否正确。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet address: %1&lt;br&gt;</source>
        <translation>钱包地址：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet name: %2</source>
        <translation>钱包名称：%2</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>请在您的 Kettara 上输入钱包 PIN 码，以验证该钱包的密码和 PIN 码。</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet Password are correct.</source>
        <translation>钱包 PIN 码和钱包密码均正确。</translation>
    </message>
    <message>
        <source>Detect tokens</source>
        <translation>检测代币</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>自定义代币定义</translation>
    </message>
    <message>
        <source>No new custom token definitions were found for this wallet.</source>
        <translation>未找到此钱包的新自定义代币定义。</translation>
    </message>
    <message>
        <source>Erase wallet</source>
        <translation>清除钱包</translation>
    </message>
    <message>
        <source> THERE IS NO WAY TO UNDO THIS OPERATION UNLESS YOU HAVE A BACKUP!</source>
        <translation>除非您有备份，否则此操作无法撤销！</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO DELETE THIS WALLET?</source>
        <translation>您确定要删除此钱包吗？</translation>
    </message>
    <message>
        <source>To erase this wallet you will need to enter its password</source>
        <translation>要清除此钱包，您需要输入其密码</translation>
    </message>
    <message>
        <source>ERASE WALLET</source>
        <translation>清除钱包</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to erase the wallet.</source>
        <translation>请在您的 Kettara 上输入钱包 PIN 码以清除该钱包。</translation>
    </message>
    <message>
        <source>DELETING THIS WALLET WILL ALSO MEAN YOU WILL LOSE ACCESS TO ANY %1 TOKENS THAT ARE TIED TO THE FOLLOWING WALLET:</source>
        <translation>删除此钱包还意味着您将无法访问与以下钱包关联的任何 %1 代币：</translation>
    </message>
</context>
<context>
    <name>WalletsListView</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>复制地址</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>已复制！</translation>
    </message>
    <message>
        <source>NFTs</source>
        <translation>NFT</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不适用</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>You do not have enough funds in this wallet to preform this action</source>
        <translation>此钱包中的资金不足，无法执行此操作</translation>
    </message>
    <message>
        <source>No fiat exchange is available for this currency and you do not have enough to exchange it.</source>
        <translation>此币种没有可用的法币兑换，且您的余额不足以进行兑换。</translation>
    </message>
    <message>
        <source>TRADE</source>
        <translation>买卖</translation>
    </message>
    <message>
        <source>Reveal private key</source>
        <translation>显示私钥</translation>
    </message>
</context>
<context>
    <name>Watermark</name>
    <message>
        <source>VIEW ONLY MODE</source>
        <translation>仅查看模式</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>The place is not a file on this computer</source>
        <translation>该位置不是此计算机上的文件</translation>
    </message>
    <message>
        <source>No space left on the device</source>
        <translation>设备上没有剩余空间</translation>
    </message>
    <message>
        <source>The folder is read-only</source>
        <translation>该文件夹为只读</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>该文件夹不存在</translation>
    </message>
    <message>
        <source>The file is too large for the device</source>
        <translation>该文件对于此设备而言过大</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>该文件为只读</translation>
    </message>
    <message>
        <source>The file belongs to another user</source>
        <translation>该文件属于其他用户</translation>
    </message>
    <message>
        <source>The links to the file lead round in a circle or are too many</source>
        <translation>指向该文件的链接形成了循环或数量过多</translation>
    </message>
</context>
<context>
    <name>walletRules</name>
    <message>
        <source>Fetching exchange data, please wait...</source>
        <translation>正在获取兑换数据，请稍候...</translation>
    </message>
    <message>
        <source>No pairs are available for %1</source>
        <translation>%1 没有可用的币对</translation>
    </message>
    <message>
        <source>Stake redelegated to pool with ID %1</source>
        <translation>已将质押重新委托给 ID 为 %1 的质押池</translation>
    </message>
    <message>
        <source>Stake delegated to pool with ID %1</source>
        <translation>已将质押委托给 ID 为 %1 的质押池</translation>
    </message>
    <message>
        <source>To be able to spend rewards you must perform a Staking-&gt;Governance action!</source>
        <translation>要使用奖励，您必须执行“质押-&gt;治理”操作！</translation>
    </message>
    <message>
        <source>Delegated to DRep ID %1</source>
        <translation>已委托给 ID 为 %1 的 DRep</translation>
    </message>
    <message>
        <source>There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to a Shelley type address.</source>
        <translation>Byron 类型的输入中有 %1 ADA，该金额不计入委托奖励。您可以将所有资金发送到 Shelley 类型的地址来修复此问题。</translation>
    </message>
    <message>
        <source>Staking rewards amount: </source>
        <translation>质押奖励金额：</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!</source>
        <translation>您正在尝试复制 Kettara 漏洞赏金钱包的地址。请勿向此地址发送资金！</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %2 to the wallet:</source>
        <translation>此钱包的父钱包类型 %1 中资金不足，无法发送此代币。请向以下钱包发送一些 %2：</translation>
    </message>
    <message>
        <source>For more information please consult </source>
        <translation>详情请参阅</translation>
    </message>
    <message>
        <source>this article</source>
        <translation>这篇文章</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %1 to the wallet:</source>
        <translation>此钱包的父钱包类型 %1 中资金不足，无法发送此代币。请向以下钱包发送一些 %1：</translation>
    </message>
    <message>
        <source>For more information please consult %1</source>
        <translation>详情请参阅%1</translation>
    </message>
</context>
</TS>
