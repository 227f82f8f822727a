<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KCompanionLink</name>
    <message>
        <source>The picture presentation dialog cannot open: %1</source>
        <translation>图片型PPT对话框无法打开：%1</translation>
    </message>
    <message>
        <source>the companion program answers no commands</source>
        <translation>配套程序不响应命令</translation>
    </message>
    <message>
        <source>the companion program ended with status %1</source>
        <translation>配套程序已退出，状态码 %1</translation>
    </message>
    <message>
        <source>the companion program ended</source>
        <translation>配套程序已退出</translation>
    </message>
    <message>
        <source>its companion program does not start</source>
        <translation>其配套程序无法启动</translation>
    </message>
    <message>
        <source>the connection to the companion program broke</source>
        <translation>与配套程序的连接已断开</translation>
    </message>
</context>
<context>
    <name>KImpressAccount</name>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>User name (empty to sign out):</source>
        <translation>用户名（留空则退出登录）：</translation>
    </message>
</context>
<context>
    <name>KImpressHost</name>
    <message>
        <source>Impress cannot open %1</source>
        <translation>Impress 无法打开 %1</translation>
    </message>
    <message>
        <source>Impress cannot open %1: %2</source>
        <translation>Impress 无法打开 %1：%2</translation>
    </message>
    <message>
        <source>Export to picture presentation</source>
        <translation>输出为图片型PPT</translation>
    </message>
</context>
</TS>
