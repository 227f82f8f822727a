<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KHostAccount</name>
    <message>
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KHostMainWindow</name>
    <message>
        <source>Converting %1 with LibreOffice…</source>
        <translation>Converting %1 with LibreOffice…</translation>
    </message>
    <message>
        <source>Drawing the slides: %1 of %2</source>
        <translation>Drawing the slides: %1 of %2</translation>
    </message>
    <message>
        <source>%1: ready</source>
        <translation>%1: ready</translation>
    </message>
    <message>
        <source>The slides cannot be drawn: %1</source>
        <translation>The slides cannot be drawn: %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>E&amp;xport to picture presentation</source>
        <translation>E&amp;xport to picture presentation</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Account</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About vantile-host</source>
        <translation>&amp;About vantile-host</translation>
    </message>
    <message>
        <source>Featured apps</source>
        <translation>Featured apps</translation>
    </message>
    <message>
        <source>Picture presentation</source>
        <translation>Picture presentation</translation>
    </message>
    <message>
        <source>Featured apps: turn the presentation into pictures</source>
        <translation>Featured apps: turn the presentation into pictures</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Signed out</translation>
    </message>
    <message>
        <source>&amp;Sign in…</source>
        <translation>&amp;Sign in…</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Signed in as %1</translation>
    </message>
    <message>
        <source>Sign &amp;out</source>
        <translation>Sign &amp;out</translation>
    </message>
    <message>
        <source>User name to sign in with:</source>
        <translation>User name to sign in with:</translation>
    </message>
    <message>
        <source>Open presentation</source>
        <translation>Open presentation</translation>
    </message>
    <message>
        <source>Presentations (*.pptx)</source>
        <translation>Presentations (*.pptx)</translation>
    </message>
    <message>
        <source>No presentation is open. Open one with File &gt; Open…</source>
        <translation>No presentation is open. Open one with File &gt; Open…</translation>
    </message>
    <message>
        <source>%1 - vantile-host</source>
        <translation>%1 - vantile-host</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; · 1 slide</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; · 1 slide</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; · %2 slides</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; · %2 slides</translation>
    </message>
    <message>
        <source>About vantile-host</source>
        <translation>About vantile-host</translation>
    </message>
</context>
<context>
    <name>KHostOptions</name>
    <message>
        <source>the screen&apos;s density</source>
        <translation>the screen&apos;s density</translation>
    </message>
    <message>
        <source>%1 dpi</source>
        <translation>%1 dpi</translation>
    </message>
    <message>
        <source>PNG only</source>
        <translation>PNG only</translation>
    </message>
    <message>
        <source>photographs as JPEG</source>
        <translation>photographs as JPEG</translation>
    </message>
    <message>
        <source>%1, at most %2 megapixels; %3</source>
        <translation>%1, at most %2 megapixels; %3</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Settings file</translation>
    </message>
    <message>
        <source> (none)</source>
        <translation> (none)</translation>
    </message>
    <message>
        <source>Plug-in library</source>
        <translation>Plug-in library</translation>
    </message>
    <message>
        <source>Cloud disk folder</source>
        <translation>Cloud disk folder</translation>
    </message>
    <message>
        <source>Events file</source>
        <translation>Events file</translation>
    </message>
    <message>
        <source>(events kept in memory only)</source>
        <translation>(events kept in memory only)</translation>
    </message>
    <message>
        <source>Scale factor</source>
        <translation>Scale factor</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>(signed out)</source>
        <translation>(signed out)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Slide pictures</source>
        <translation>Slide pictures</translation>
    </message>
    <message>
        <source>LibreOffice program</source>
        <translation>LibreOffice program</translation>
    </message>
</context>
<context>
    <name>KPluginLibrary</name>
    <message>
        <source>The plug-in library %1 cannot be loaded: %2</source>
        <translation>The plug-in library %1 cannot be loaded: %2</translation>
    </message>
    <message>
        <source>The plug-in library %1 does not export %2</source>
        <translation>The plug-in library %1 does not export %2</translation>
    </message>
</context>
<context>
    <name>KSlideThumbnailView</name>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1 (hidden)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The reference host: opens presentations and offers the vantile plug-in.</source>
        <translation>The reference host: opens presentations and offers the vantile plug-in.</translation>
    </message>
    <message>
        <source>Drive the host and the plug-in&apos;s dialog by the steps in FILE, then quit.</source>
        <translation>Drive the host and the plug-in&apos;s dialog by the steps in FILE, then quit.</translation>
    </message>
    <message>
        <source>Folder for the script&apos;s screenshots (default: ./screenshots).</source>
        <translation>Folder for the script&apos;s screenshots (default: ./screenshots).</translation>
    </message>
    <message>
        <source>Presentations to open; the last one is active.</source>
        <translation>Presentations to open; the last one is active.</translation>
    </message>
</context>
</TS>
