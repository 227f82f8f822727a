<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KHostAccount</name>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KHostMainWindow</name>
    <message>
        <source>Converting %1 with LibreOffice…</source>
        <translation>正在用 LibreOffice 转换 %1…</translation>
    </message>
    <message>
        <source>Drawing the slides: %1 of %2</source>
        <translation>正在绘制幻灯片：第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>%1: ready</source>
        <translation>%1：已就绪</translation>
    </message>
    <message>
        <source>The slides cannot be drawn: %1</source>
        <translation>无法绘制幻灯片：%1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>打开(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xport to picture presentation</source>
        <translation>输出为图片PPT(&amp;X)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>账号(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About vantile-host</source>
        <translation>关于 vantile-host(&amp;A)</translation>
    </message>
    <message>
        <source>Featured apps</source>
        <translation>特色应用</translation>
    </message>
    <message>
        <source>Picture presentation</source>
        <translation>图片PPT</translation>
    </message>
    <message>
        <source>Featured apps: turn the presentation into pictures</source>
        <translation>特色应用：把演示文稿转为图片</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>未登录</translation>
    </message>
    <message>
        <source>&amp;Sign in…</source>
        <translation>登录(&amp;S)…</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>已登录：%1</translation>
    </message>
    <message>
        <source>Sign &amp;out</source>
        <translation>退出登录(&amp;O)</translation>
    </message>
    <message>
        <source>User name to sign in with:</source>
        <translation>请输入登录用户名：</translation>
    </message>
    <message>
        <source>Open presentation</source>
        <translation>打开演示文稿</translation>
    </message>
    <message>
        <source>Presentations (*.pptx)</source>
        <translation>演示文稿 (*.pptx)</translation>
    </message>
    <message>
        <source>No presentation is open. Open one with File &gt; Open…</source>
        <translation>没有打开的演示文稿。请用“文件 &gt; 打开…”打开一个。</translation>
    </message>
    <message>
        <source>%1 - vantile-host</source>
        <translation>%1 - vantile-host</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; · 1 slide</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; · 1 张幻灯片</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; · %2 slides</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; · %2 张幻灯片</translation>
    </message>
    <message>
        <source>About vantile-host</source>
        <translation>关于 vantile-host</translation>
    </message>
</context>
<context>
    <name>KHostOptions</name>
    <message>
        <source>the screen&apos;s density</source>
        <translation>屏幕的分辨率</translation>
    </message>
    <message>
        <source>%1 dpi</source>
        <translation>%1 dpi</translation>
    </message>
    <message>
        <source>PNG only</source>
        <translation>仅 PNG</translation>
    </message>
    <message>
        <source>photographs as JPEG</source>
        <translation>照片存为 JPEG</translation>
    </message>
    <message>
        <source>%1, at most %2 megapixels; %3</source>
        <translation>%1，最多 %2 百万像素；%3</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>设置文件</translation>
    </message>
    <message>
        <source> (none)</source>
        <translation>（不存在）</translation>
    </message>
    <message>
        <source>Plug-in library</source>
        <translation>插件库</translation>
    </message>
    <message>
        <source>Cloud disk folder</source>
        <translation>云盘目录</translation>
    </message>
    <message>
        <source>Events file</source>
        <translation>事件文件</translation>
    </message>
    <message>
        <source>(events kept in memory only)</source>
        <translation>（事件仅保存在内存中）</translation>
    </message>
    <message>
        <source>Scale factor</source>
        <translation>缩放比例</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>(signed out)</source>
        <translation>（未登录）</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Slide pictures</source>
        <translation>幻灯片图片</translation>
    </message>
    <message>
        <source>LibreOffice program</source>
        <translation>LibreOffice 程序</translation>
    </message>
</context>
<context>
    <name>KPluginLibrary</name>
    <message>
        <source>The plug-in library %1 cannot be loaded: %2</source>
        <translation>无法加载插件库 %1：%2</translation>
    </message>
    <message>
        <source>The plug-in library %1 does not export %2</source>
        <translation>插件库 %1 没有导出 %2</translation>
    </message>
</context>
<context>
    <name>KSlideThumbnailView</name>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1（隐藏）</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The reference host: opens presentations and offers the vantile plug-in.</source>
        <translation>参考宿主程序：打开演示文稿并提供 vantile 插件。</translation>
    </message>
    <message>
        <source>Drive the host and the plug-in&apos;s dialog by the steps in FILE, then quit.</source>
        <translation>按 FILE 中的步骤操作宿主和插件对话框，然后退出。</translation>
    </message>
    <message>
        <source>Folder for the script&apos;s screenshots (default: ./screenshots).</source>
        <translation>脚本截图的目录（默认：./screenshots）。</translation>
    </message>
    <message>
        <source>Presentations to open; the last one is active.</source>
        <translation>要打开的演示文稿；最后一个为当前演示文稿。</translation>
    </message>
</context>
</TS>
