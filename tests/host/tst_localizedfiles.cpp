// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <khostsettings.h>
#include <klocalizedresources.h>
#include <kpluginresources.h>
#include <kresourcepaths.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QResource>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// The built probe module, copied to a folder and loaded from there.
class KModuleProbe
{
public:
    // Copies the module before loading it, because the paths it reports depend on the folder it
    // was loaded from. The member m_library already knows the target name at this point, so
    // copying and loading use the same path.
    explicit KModuleProbe(const QString &folder)
        : m_library(folder + QStringLiteral("/libvantileprobe.so"))
    {
        QDir().mkpath(folder);
        QFile::copy(QStringLiteral(VANTILE_MODULE_PROBE), m_library.fileName());
        m_library.load();
    }

    bool isLoaded() const { return m_library.isLoaded(); }

    // The probe writes its answer into a string owned by this side, so path must exist before the
    // call.
    QString modulePath()
    {
        QString path;
        call<void (*)(QString *)>("probeModuleFilePath")(&path);
        return path;
    }

    QString localizedFilePath(const QString &fileName)
    {
        QString path;
        call<void (*)(const QString *, QString *)>("probeLocalizedFilePath")(&fileName, &path);
        return path;
    }

    // The returned pointer stands for one open set of translations and has to go back to
    // closeLocalizedResources().
    void *openLocalizedResources() { return call<void *(*)()>("probeOpenLocalizedResources")(); }
    void closeLocalizedResources(void *resources)
    {
        call<void (*)(void *)>("probeCloseLocalizedResources")(resources);
    }

private:
    // Looks the symbol up by name and casts it to the given function type. Nothing checks that the
    // type fits, so it must match the probe's signature exactly, and the symbol must exist, as a
    // failed lookup gives null.
    template<typename Function>
    Function call(const char *symbol)
    {
        return reinterpret_cast<Function>(m_library.resolve(symbol));
    }

    QLibrary m_library;
};

// Asks the translators installed in the application and returns the source text when none of them
// knows it. The tests use that fallback to tell whether a translation is active.
QString translated(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source);
}

// Creates an empty file together with its missing parent folders. That is enough for tests that
// look only at which path is chosen; tests that load a translation need the built files.
void writeFile(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

// The tests share one probe, loaded once from m_strProbeDir. They place language files in the
// "mui" folder beside it and choose the language in the host settings; cleanup() undoes both, so
// that no test finds the files or language of the one before.
class TestLocalizedFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void backslashFolderGivesForwardSlashesOnly();
    void longFolderKeepsTranslations();
    void localizedFilePath_data();
    void localizedFilePath();
    void builtTranslation_data();
    void builtTranslation();
    void builtLanguageResource_data();
    void builtLanguageResource();
    void eachDialogRemovesOnlyItsOwnTranslation();
    void missingTranslationKeepsSourceTextsAndIcons();

private:
    QTemporaryDir m_root;
    QString m_strProbeDir;
    // Declared after m_root, so the probe object is destroyed before the temporary folder it was
    // loaded from is removed.
    std::unique_ptr<KModuleProbe> m_pProbe;
};

void TestLocalizedFiles::initTestCase()
{
    QVERIFY(m_root.isValid());
    registerPluginResources();
    m_strProbeDir = m_root.filePath(QStringLiteral("plugin"));
    m_pProbe = std::make_unique<KModuleProbe>(m_strProbeDir);
    QVERIFY(m_pProbe->isLoaded());
}

void TestLocalizedFiles::cleanup()
{
    KHostSettings::reset(KHostSettings::UiLanguage);
    // Rows of localizedFilePath() rely on this: "no mui folder" would otherwise still find files
    // written by an earlier row.
    QDir(m_strProbeDir + QStringLiteral("/mui")).removeRecursively();
}

void TestLocalizedFiles::backslashFolderGivesForwardSlashesOnly()
{
    // On this system a backslash is an ordinary character of a folder name; the
    // module path must still come out with forward slashes only, as on Windows.
    KModuleProbe probe(m_root.filePath(QStringLiteral("lib\\vantile")));
    QVERIFY(probe.isLoaded());
    // A different folder from the one the probe was copied to. The translation is written here
    // because the lookup works with the converted path.
    const QString converted = m_root.filePath(QStringLiteral("lib/vantile"));
    KHostSettings::setValue(KHostSettings::UiLanguage, QStringLiteral("zh_CN"));
    writeFile(converted + QStringLiteral("/mui/zh_CN/vantile.qm"));

    QCOMPARE(probe.modulePath(), converted + QStringLiteral("/libvantileprobe.so"));
    QCOMPARE(probe.localizedFilePath(QStringLiteral("vantile.qm")),
             converted + QStringLiteral("/mui/zh_CN/vantile.qm"));
}

void TestLocalizedFiles::longFolderKeepsTranslations()
{
    // Longer than the 260 units a Windows path once had: the translations beside the
    // library must still be found, not silently lost.
    QString folder = m_root.filePath(QStringLiteral("long"));
    // Each round adds a short folder name of about 27 characters until the path passes 300, so the
    // whole path is long while each single name stays within the file system's limit.
    for (int i = 0; folder.size() <= 300; ++i)
        folder += QStringLiteral("/folder-%1-of-a-deep-install").arg(i);
    KModuleProbe probe(folder);
    QVERIFY(probe.isLoaded());
    KHostSettings::setValue(KHostSettings::UiLanguage, QStringLiteral("zh_CN"));
    writeFile(folder + QStringLiteral("/mui/zh_CN/vantile.qm"));

    QCOMPARE(probe.modulePath(), folder + QStringLiteral("/libvantileprobe.so"));
    QCOMPARE(probe.localizedFilePath(QStringLiteral("vantile.qm")), folder + QStringLiteral("/mui/zh_CN/vantile.qm"));
}

void TestLocalizedFiles::localizedFilePath_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("expected");

    // The lookup prefers the full language name and falls back to the part before the underscore:
    // zh_CN, then zh.
    QTest::newRow("language folder first") << "zh_CN" << QStringList{"zh_CN/vantile.qm", "zh/vantile.qm"}
                                           << "zh_CN/vantile.qm";
    QTest::newRow("only the bare language") << "zh_CN" << QStringList{"zh/vantile.qm"} << "zh/vantile.qm";
    // Another region of the same language is no fallback: zh_TW must not be used for zh_CN.
    QTest::newRow("other languages only") << "zh_CN" << QStringList{"en_US/vantile.qm", "zh_TW/vantile.qm"}
                                          << QString();
    QTest::newRow("no mui folder") << "zh_CN" << QStringList() << QString();
    QTest::newRow("other file only") << "zh_CN" << QStringList{"zh_CN/vantile.rcc"} << QString();
}

void TestLocalizedFiles::localizedFilePath()
{
    QFETCH(QString, language);
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    KHostSettings::setValue(KHostSettings::UiLanguage, language);
    const QString mui = m_strProbeDir + QStringLiteral("/mui/");
    for (const QString &file : qAsConst(files))
        writeFile(mui + file);

    const QString path = m_pProbe->localizedFilePath(QStringLiteral("vantile.qm"));
    // When nothing fits, the result is an empty path, not the path of a file that does not exist.
    QCOMPARE(path, expected.isEmpty() ? QString() : mui + expected);
}

void TestLocalizedFiles::builtTranslation_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");

    QTest::newRow("dialog") << "zh_CN" << "KVantileDlg" << "Start exporting" << QStringLiteral("开始导出");
    QTest::newRow("title bar") << "zh_CN" << "KVantileTitleWidget" << "Have problem in use"
                               << QStringLiteral("使用遇到问题");
    // The markers %1 and %2 must come through the translation unchanged, as text is put in their
    // place later.
    QTest::newRow("overlay keeps its placeholders") << "zh_CN" << "KExportLoadingTips" << "%1cancel%2"
                                                    << QStringLiteral("%1取消%2");
    QTest::newRow("panel topic") << "zh_CN" << "KCustomerServiceWidget" << "get_invoice"
                                 << QStringLiteral("获取发票");
    QTest::newRow("contact card line") << "zh_CN" << "QObject" << "scan it with wechat & get customer service"
                                       << QStringLiteral("微信扫一扫，联系客服");
    // Some source texts are keys and not readable English, so English needs a translation file
    // too: "get_invoice" becomes "Get invoice".
    QTest::newRow("English topic") << "en_US" << "KCustomerServiceWidget" << "unsatisfied" << "Unsatisfied";
    QTest::newRow("English invoice") << "en_US" << "KCustomerServiceWidget" << "get_invoice" << "Get invoice";
}

void TestLocalizedFiles::builtTranslation()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);

    QTranslator translator;
    // Loads the built file straight into a translator that is not installed, so the result depends
    // on the file's contents and not on the language setting or the lookup.
    QVERIFY(translator.load(QStringLiteral(VANTILE_MUI_DIR "/%1/vantile.qm").arg(language)));
    QTEST(translator.translate(qPrintable(context), qPrintable(source)), "translation");
}

void TestLocalizedFiles::builtLanguageResource_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("zh_CN") << "zh_CN";
    QTest::newRow("en_US") << "en_US";
}

void TestLocalizedFiles::builtLanguageResource()
{
    QFETCH(QString, language);
    const QString rcc = QStringLiteral(VANTILE_MUI_DIR "/%1/vantile.rcc").arg(language);
    QVERIFY(QResource::registerResource(rcc));
    QFile marker(QStringLiteral(":/vantile/mui/language"));
    const bool opened = marker.open(QIODevice::ReadOnly);
    const QString content = QString::fromUtf8(marker.readAll()).trimmed();
    marker.close();
    // The resource is removed before the results are checked. A failed check leaves the function
    // at once and would otherwise keep this language registered for the tests that follow.
    QResource::unregisterResource(rcc);

    QVERIFY(opened);
    QCOMPARE(content, language);
}

void TestLocalizedFiles::eachDialogRemovesOnlyItsOwnTranslation()
{
    QDir().mkpath(m_strProbeDir + QStringLiteral("/mui/zh_CN"));
    for (const char *file : {"vantile.qm", "vantile.rcc"}) {
        // The built files are copied here, since this test needs real texts and a real resource,
        // not just existing paths.
        QVERIFY(QFile::copy(QStringLiteral(VANTILE_MUI_DIR "/zh_CN/") + file,
                            m_strProbeDir + QStringLiteral("/mui/zh_CN/") + file));
    }
    KHostSettings::setValue(KHostSettings::UiLanguage, QStringLiteral("zh_CN"));
    const char *const source = "Start exporting";
    const QString marker = QStringLiteral(":/vantile/mui/language");
    // Confirms that no translation is active yet; without this, the checks below could pass
    // because of something an earlier test left behind.
    QCOMPARE(translated("KVantileDlg", source), QString::fromLatin1(source));

    // Two sets are open at the same time, as with two dialogs. Closing the first must leave both
    // the texts and the language resource to the second, and closing the second must remove them.
    void *first = m_pProbe->openLocalizedResources();
    void *second = m_pProbe->openLocalizedResources();
    QCOMPARE(translated("KVantileDlg", source), QStringLiteral("开始导出"));

    m_pProbe->closeLocalizedResources(first);
    QCOMPARE(translated("KVantileDlg", source), QStringLiteral("开始导出"));
    QVERIFY(QFile::exists(marker));

    m_pProbe->closeLocalizedResources(second);
    QCOMPARE(translated("KVantileDlg", source), QString::fromLatin1(source));
    QVERIFY(!QFile::exists(marker));
}

// With a language that has no files, texts fall back to their source, so the key "unsatisfied"
// appears as it is. Icons and the style sheet come from the resources registered in initTestCase()
// and do not depend on the language.
void TestLocalizedFiles::missingTranslationKeepsSourceTextsAndIcons()
{
    KHostSettings::setValue(KHostSettings::UiLanguage, QStringLiteral("xx_YY"));
    const KLocalizedResources resources;

    QCOMPARE(translated("KVantileDlg", "Export failed"), QStringLiteral("Export failed"));
    QCOMPARE(translated("KCustomerServiceWidget", "unsatisfied"), QStringLiteral("unsatisfied"));
    QVERIFY(!getSvgPixmap(QStringLiteral("vantile_fail"), QSize(167, 169)).isNull());
    QVERIFY(QFile::exists(QStringLiteral(":/vantile/style.qss")));
}

QTEST_MAIN(TestLocalizedFiles)
#include "tst_localizedfiles.moc"
