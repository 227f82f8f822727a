<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KCustomerServiceWidget</name>
    <message>
        <source>unsatisfied</source>
        <translation>Unsatisfied</translation>
    </message>
    <message>
        <source>get_invoice</source>
        <translation>Get invoice</translation>
    </message>
    <message>
        <source>Contact Service</source>
        <translation>Customer service</translation>
    </message>
    <message>
        <source>Have you encountered the following problem, we will help you solve it quickly.</source>
        <translation>Having one of these problems? We will help you solve it quickly.</translation>
    </message>
    <message>
        <source>see more</source>
        <translation>See more</translation>
    </message>
    <message>
        <source>contact customer service</source>
        <translation>Contact customer service</translation>
    </message>
    <message>
        <source>solved</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>not solved</source>
        <translation>Not solved</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>KExportLoadingTips</name>
    <message>
        <source>Exporting picture ppt, please wait</source>
        <translation>Exporting the picture deck, please wait…</translation>
    </message>
    <message>
        <source>%1cancel%2</source>
        <translation>%1Cancel%2</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Slide %1 of %2</translation>
    </message>
</context>
<context>
    <name>KLossKinds</name>
    <message>
        <source>fonts replaced by other families</source>
        <translation>fonts replaced by other families</translation>
    </message>
    <message>
        <source>pictures linked to an outside address are blank</source>
        <translation>pictures linked to an outside address are blank</translation>
    </message>
    <message>
        <source>EPS pictures are blank</source>
        <translation>EPS pictures are blank</translation>
    </message>
    <message>
        <source>links to files, programs, macros, sounds or other documents are dropped</source>
        <translation>links to files, programs, macros, sounds or other documents are dropped</translation>
    </message>
    <message>
        <source>links to slides that are not in the deck are dropped</source>
        <translation>links to slides that are not in the deck are dropped</translation>
    </message>
    <message>
        <source>links to web or mail addresses that no program can open are dropped</source>
        <translation>links to web or mail addresses that no program can open are dropped</translation>
    </message>
    <message>
        <source>web links that carry a user name or password are dropped</source>
        <translation>web links that carry a user name or password are dropped</translation>
    </message>
    <message>
        <source>links whose address holds line breaks or other control characters are dropped</source>
        <translation>links whose address holds line breaks or other control characters are dropped</translation>
    </message>
    <message>
        <source>mail links keep only their address, copies, subject and text; attachments and other fields are dropped</source>
        <translation>mail links keep only their address, copies, subject and text; attachments and other fields are dropped</translation>
    </message>
    <message>
        <source>links on shapes that take their size from their text are dropped</source>
        <translation>links on shapes that take their size from their text are dropped</translation>
    </message>
    <message>
        <source>links are left out (host option keep_links)</source>
        <translation>links are left out (host option keep_links)</translation>
    </message>
    <message>
        <source>transitions shown as the nearest standard effect</source>
        <translation>transitions shown as the nearest standard effect</translation>
    </message>
    <message>
        <source>transition sounds are not kept</source>
        <translation>transition sounds are not kept</translation>
    </message>
    <message>
        <source>animations are not kept</source>
        <translation>animations are not kept</translation>
    </message>
</context>
<context>
    <name>KQrCodeWidget</name>
    <message>
        <source>Customer service contact code</source>
        <translation>Customer service contact code</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>KVantileDlg</name>
    <message>
        <source>Transfer content to picture</source>
        <translation>Slides become pictures</translation>
    </message>
    <message>
        <source>Avoid typeset error</source>
        <translation>Layout stays put</translation>
    </message>
    <message>
        <source>Avoid font lost</source>
        <translation>No missing fonts</translation>
    </message>
    <message>
        <source>Avoid content being modified</source>
        <translation>Content cannot be edited</translation>
    </message>
    <message>
        <source>No export folder is chosen. Choose a folder.</source>
        <translation>No export folder is chosen. Choose a folder.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose another folder.</source>
        <translation>The folder %1 does not exist. Choose another folder.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Choose another folder.</source>
        <translation>%1 is not a folder. Choose another folder.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written. Choose another folder.</source>
        <translation>The folder %1 cannot be written. Choose another folder.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1. Free some space or choose another folder.</source>
        <translation>There is not enough free space in %1. Free some space or choose another folder.</translation>
    </message>
    <message>
        <source>Slide %1 could not be drawn: %2 Check the slide and try again.</source>
        <translation type="vanished">Slide %1 could not be drawn: %2 Check the slide and try again.</translation>
    </message>
    <message>
        <source>Slide %1 could not be drawn. Check the slide and try again.</source>
        <translation>Slide %1 could not be drawn. Check the slide and try again.</translation>
    </message>
    <message>
        <source>The picture of slide %1 could not be written in %2. Free some space or choose another folder.</source>
        <translation>The picture of slide %1 could not be written in %2. Free some space or choose another folder.</translation>
    </message>
    <message>
        <source>%1 Try again, or choose another folder.</source>
        <translation>%1 Try again, or choose another folder.</translation>
    </message>
    <message>
        <source>The presentation could not be exported. Try again.</source>
        <translation>The presentation could not be exported. Try again.</translation>
    </message>
    <message>
        <source>cloud/app/vantile</source>
        <translation>cloud/app/vantile</translation>
    </message>
    <message>
        <source>Export Vantile</source>
        <translation type="vanished">Export as picture deck</translation>
    </message>
    <message>
        <source>Export directory</source>
        <translation>Export to</translation>
    </message>
    <message>
        <source>Start exporting</source>
        <translation>Start exporting</translation>
    </message>
    <message>
        <source>Backup to cloud disk</source>
        <translation>Back up to the cloud disk</translation>
    </message>
    <message>
        <source>Export successfully</source>
        <translation>Exported</translation>
    </message>
    <message>
        <source>Local location:</source>
        <translation>On this computer: </translation>
    </message>
    <message>
        <source>Cloud location:</source>
        <translation>On the cloud disk: </translation>
    </message>
    <message>
        <source>View document</source>
        <translation>Open presentation</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export failed</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Orra Disk\App\Export graph ppt\</source>
        <translation type="vanished">Orra Disk\App\Export graph ppt\</translation>
    </message>
    <message>
        <source>The presentation has no slides, so there is nothing to export.</source>
        <translation>The presentation has no slides, so there is nothing to export.</translation>
    </message>
    <message>
        <source>Sign in to export.</source>
        <translation>Sign in to export.</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>Changes in the picture deck: %1</source>
        <translation>Changes in the picture deck: %1</translation>
    </message>
    <message>
        <source>%1 is not the whole path of a folder. Type it from the start, such as %2.</source>
        <translation>%1 is not the whole path of a folder. Type it from the start, such as %2.</translation>
    </message>
    <message>
        <source>Slide %1 could not be drawn: %2. Try again.</source>
        <translation>Slide %1 could not be drawn: %2. Try again.</translation>
    </message>
    <message>
        <source>Choose the export directory</source>
        <translation>Choose the export directory</translation>
    </message>
    <message>
        <source>The slides could not be drawn.</source>
        <translation>The slides could not be drawn.</translation>
    </message>
    <message>
        <source>The slides could not be drawn: %1.</source>
        <translation>The slides could not be drawn: %1.</translation>
    </message>
    <message>
        <source>Copying to the cloud disk...</source>
        <translation>Copying to the cloud disk…</translation>
    </message>
    <message>
        <source>no user is signed in</source>
        <translation>no user is signed in</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the kinds a picture deck cannot keep</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>The copy to the cloud disk failed.</source>
        <translation>The copy to the cloud disk failed.</translation>
    </message>
    <message>
        <source>The copy to the cloud disk failed: %1</source>
        <translation>The copy to the cloud disk failed: %1</translation>
    </message>
    <message>
        <source>No file manager could show the file. It is in %1</source>
        <translation>No file manager could show the file. It is in %1</translation>
    </message>
    <message>
        <source>The cloud disk cannot be opened: no user is signed in.</source>
        <translation>The cloud disk cannot be opened: no user is signed in.</translation>
    </message>
    <message>
        <source>The cloud disk could not be opened. The copy is in %1</source>
        <translation>The cloud disk could not be opened. The copy is in %1</translation>
    </message>
</context>
<context>
    <name>KVantileTitleWidget</name>
    <message>
        <source>Export to graph ppt</source>
        <translation>Export as picture deck</translation>
    </message>
    <message>
        <source>Have problem in use</source>
        <translation>Having trouble?</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>export graph ppt</source>
        <translation>Export as picture deck</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>scan it with wechat &amp; get customer service</source>
        <translation>Scan with WeChat for help</translation>
    </message>
</context>
<context>
    <name>openLink</name>
    <message>
        <source>No web browser could open this page: %1</source>
        <translation>No web browser could open this page: %1</translation>
    </message>
</context>
</TS>
