<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KCustomerServiceWidget</name>
    <message>
        <source>Contact Service</source>
        <translation>联系客服</translation>
    </message>
    <message>
        <source>Have you encountered the following problem, we will help you solve it quickly.</source>
        <translation>您是否遇到了以下问题？我们会帮您快速解决。</translation>
    </message>
    <message>
        <source>unsatisfied</source>
        <translation>转换效果不满意</translation>
    </message>
    <message>
        <source>get_invoice</source>
        <translation>获取发票</translation>
    </message>
    <message>
        <source>see more</source>
        <translation>查看更多</translation>
    </message>
    <message>
        <source>contact customer service</source>
        <translation>联系人工客服</translation>
    </message>
    <message>
        <source>solved</source>
        <translation>已解决</translation>
    </message>
    <message>
        <source>not solved</source>
        <translation>未解决</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>KExportLoadingTips</name>
    <message>
        <source>Exporting picture ppt, please wait</source>
        <translation>正在输出图片PPT，请稍候…</translation>
    </message>
    <message>
        <source>%1cancel%2</source>
        <translation>%1取消%2</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
</context>
<context>
    <name>KLossKinds</name>
    <message>
        <source>fonts replaced by other families</source>
        <translation>字体被替换为其他字体</translation>
    </message>
    <message>
        <source>pictures linked to an outside address are blank</source>
        <translation>链接到外部地址的图片为空白</translation>
    </message>
    <message>
        <source>EPS pictures are blank</source>
        <translation>EPS 图片为空白</translation>
    </message>
    <message>
        <source>links to files, programs, macros, sounds or other documents are dropped</source>
        <translation>指向文件、程序、宏、声音或其他文档的链接已去除</translation>
    </message>
    <message>
        <source>links to slides that are not in the deck are dropped</source>
        <translation>指向演示文稿中不存在的幻灯片的链接已去除</translation>
    </message>
    <message>
        <source>links to web or mail addresses that no program can open are dropped</source>
        <translation>没有程序能打开的网页或邮件地址链接已去除</translation>
    </message>
    <message>
        <source>web links that carry a user name or password are dropped</source>
        <translation>带有用户名或密码的网页链接已去除</translation>
    </message>
    <message>
        <source>links whose address holds line breaks or other control characters are dropped</source>
        <translation>地址中含有换行符或其他控制字符的链接已去除</translation>
    </message>
    <message>
        <source>mail links keep only their address, copies, subject and text; attachments and other fields are dropped</source>
        <translation>邮件链接只保留地址、抄送、主题和正文；附件和其他字段已去除</translation>
    </message>
    <message>
        <source>links on shapes that take their size from their text are dropped</source>
        <translation>随文字调整大小的形状上的链接已去除</translation>
    </message>
    <message>
        <source>links are left out (host option keep_links)</source>
        <translation>链接未保留（主机选项 keep_links）</translation>
    </message>
    <message>
        <source>transitions shown as the nearest standard effect</source>
        <translation>切换效果以最接近的标准效果显示</translation>
    </message>
    <message>
        <source>transition sounds are not kept</source>
        <translation>切换声音未保留</translation>
    </message>
    <message>
        <source>animations are not kept</source>
        <translation>动画未保留</translation>
    </message>
</context>
<context>
    <name>KQrCodeWidget</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Customer service contact code</source>
        <translation>客服联系二维码</translation>
    </message>
</context>
<context>
    <name>KVantileDlg</name>
    <message>
        <source>Export Vantile</source>
        <translation type="vanished">输出图片PPT</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>cloud/app/vantile</source>
        <translation>cloud/app/vantile</translation>
    </message>
    <message>
        <source>Transfer content to picture</source>
        <translation>内容转为图片</translation>
    </message>
    <message>
        <source>Avoid typeset error</source>
        <translation>避免排版错乱</translation>
    </message>
    <message>
        <source>Avoid font lost</source>
        <translation>避免字体丢失</translation>
    </message>
    <message>
        <source>Avoid content being modified</source>
        <translation>避免内容被修改</translation>
    </message>
    <message>
        <source>Export directory</source>
        <translation>导出目录</translation>
    </message>
    <message>
        <source>Start exporting</source>
        <translation>开始导出</translation>
    </message>
    <message>
        <source>Backup to cloud disk</source>
        <translation>备份到云盘</translation>
    </message>
    <message>
        <source>Export successfully</source>
        <translation>导出成功</translation>
    </message>
    <message>
        <source>Local location:</source>
        <translation>本地位置：</translation>
    </message>
    <message>
        <source>Cloud location:</source>
        <translation>云端位置：</translation>
    </message>
    <message>
        <source>The copy to the cloud disk failed: %1</source>
        <translation>备份到云盘失败：%1</translation>
    </message>
    <message>
        <source>The copy to the cloud disk failed.</source>
        <translation>备份到云盘失败。</translation>
    </message>
    <message>
        <source>Orra Disk\App\Export graph ppt\</source>
        <translation type="vanished">Orra云盘\应用\输出图片PPT\</translation>
    </message>
    <message>
        <source>View document</source>
        <translation>查看文档</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>No export folder is chosen. Choose a folder.</source>
        <translation>未选择导出目录，请选择一个目录。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose another folder.</source>
        <translation>目录 %1 不存在，请选择其他目录。</translation>
    </message>
    <message>
        <source>%1 is not a folder. Choose another folder.</source>
        <translation>%1 不是目录，请选择其他目录。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written. Choose another folder.</source>
        <translation>目录 %1 无法写入，请选择其他目录。</translation>
    </message>
    <message>
        <source>There is not enough free space in %1. Free some space or choose another folder.</source>
        <translation>%1 的剩余空间不足，请清理空间或选择其他目录。</translation>
    </message>
    <message>
        <source>Slide %1 could not be drawn: %2 Check the slide and try again.</source>
        <translation type="vanished">第 %1 页无法绘制：%2 请检查该页后重试。</translation>
    </message>
    <message>
        <source>Slide %1 could not be drawn. Check the slide and try again.</source>
        <translation>第 %1 页无法绘制，请检查该页后重试。</translation>
    </message>
    <message>
        <source>The picture of slide %1 could not be written in %2. Free some space or choose another folder.</source>
        <translation>第 %1 页的图片无法写入 %2，请清理空间或选择其他目录。</translation>
    </message>
    <message>
        <source>%1 Try again, or choose another folder.</source>
        <translation>%1 请重试，或选择其他目录。</translation>
    </message>
    <message>
        <source>The presentation could not be exported. Try again.</source>
        <translation>演示文稿无法导出，请重试。</translation>
    </message>
    <message>
        <source>The presentation has no slides, so there is nothing to export.</source>
        <translation>演示文稿没有幻灯片，没有可导出的内容。</translation>
    </message>
    <message>
        <source>Sign in to export.</source>
        <translation>请登录后导出。</translation>
    </message>
    <message>
        <source>Changes in the picture deck: %1</source>
        <translation>图片PPT中的改变：%1</translation>
    </message>
    <message>
        <source>Choose the export directory</source>
        <translation>选择导出目录</translation>
    </message>
    <message>
        <source>%1 is not the whole path of a folder. Type it from the start, such as %2.</source>
        <translation>%1 不是文件夹的完整路径。请从头输入，例如 %2。</translation>
    </message>
    <message>
        <source>Slide %1 could not be drawn: %2. Try again.</source>
        <translation>第 %1 页无法绘制：%2。请重试。</translation>
    </message>
    <message>
        <source>The slides could not be drawn.</source>
        <translation>无法绘制幻灯片。</translation>
    </message>
    <message>
        <source>The slides could not be drawn: %1.</source>
        <translation>无法绘制幻灯片：%1。</translation>
    </message>
    <message>
        <source>Copying to the cloud disk...</source>
        <translation>正在备份到云盘…</translation>
    </message>
    <message>
        <source>no user is signed in</source>
        <translation>未登录账号</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the kinds a picture deck cannot keep</comment>
        <translation>；</translation>
    </message>
    <message>
        <source>No file manager could show the file. It is in %1</source>
        <translation>没有可以显示该文件的文件管理器。文件位于 %1</translation>
    </message>
    <message>
        <source>The cloud disk cannot be opened: no user is signed in.</source>
        <translation>无法打开云盘：未登录账号。</translation>
    </message>
    <message>
        <source>The cloud disk could not be opened. The copy is in %1</source>
        <translation>无法打开云盘。备份位于 %1</translation>
    </message>
</context>
<context>
    <name>KVantileTitleWidget</name>
    <message>
        <source>Export to graph ppt</source>
        <translation>输出图片PPT</translation>
    </message>
    <message>
        <source>Have problem in use</source>
        <translation>使用遇到问题</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>export graph ppt</source>
        <translation>输出图片PPT</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>scan it with wechat &amp; get customer service</source>
        <translation>微信扫一扫，联系客服</translation>
    </message>
</context>
<context>
    <name>openLink</name>
    <message>
        <source>No web browser could open this page: %1</source>
        <translation>没有可打开此网页的浏览器：%1</translation>
    </message>
</context>
</TS>
