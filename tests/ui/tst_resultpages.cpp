// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdialogdriver.h"

#include <kpluginresources.h>

#include <filemanagerhost.h>
#include <kavelipcrequests.h>
#include <cloudhelper.h>
#include <kcomobject.h>
#include <keventrecorder.h>
#include <kfakedeck.h>
#include <khostapplication.h>
#include <khostdocument.h>
#include <khostsettings.h>
#include <khosttestmain.h>
#include <kscalefactorguard.h>
#include <kxmiddlewarehost.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using namespace KDialogDriver;

class TestResultPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void localLinkShowsTheFileAndCloses();
    void cloudLinkOpensTheCloudFolderAndCloses_data();
    void cloudLinkOpensTheCloudFolderAndCloses();
    void viewDocumentOpensTheFileInTheHost_data();
    void viewDocumentOpensTheFileInTheHost();
    void longPathDoesNotWidenTheLink();
    void cloudRowSaysTheBackupFailed();
    void failurePageNamesTheDeckAsItOpened();

private:
    // A dialog on the success page after an export into `folder`.
    QPointer<KVantileDlg> exportedDialog(const QString &folder, bool backUp);
    QString output(KVantileDlg *dialog) const;

    const KScaleFactorGuard m_actualSize{1.0};
    std::unique_ptr<QTemporaryDir> m_pFolder;
    QTemporaryDir m_cloudDisk;
    QVector<QPair<QString, QStringList>> m_reveals;
};

void TestResultPages::initTestCase()
{
    registerPluginResources();
    KHostSettings::setValue(KHostSettings::CloudDiskDir, m_cloudDisk.path());
    recordAvelIpcRequests(true);
    KFileManagerHost::setRecorder(
        [this](const QString &request, const QStringList &arguments) { m_reveals.append({request, arguments}); },
        true);
}

void TestResultPages::init()
{
    m_pFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pFolder->isValid());
    KHostSettings::setValue(KHostSettings::SignedInUser, QStringLiteral("alice"));
    m_reveals.clear();
}

void TestResultPages::cleanup()
{
    KDialogDriver::closeAll();
    KHostApplication::instance().closeAll();
    KHostSettings::reset(KHostSettings::SignedInUser);
    KxMiddlewareHost::setDocumentOpenerOffered(true);
}

QPointer<KVantileDlg> TestResultPages::exportedDialog(const QString &folder, bool backUp)
{
    KFakeDeck deck;
    deck.strName = QStringLiteral("Q3 review.pptx");
    deck.open();
    QPointer<KVantileDlg> dialog = open();
    if (!dialog || !exportInto(dialog, folder, backUp) || currentPage(dialog) != 1)
        return nullptr;
    return dialog;
}

QString TestResultPages::output(KVantileDlg *dialog) const
{
    return button(dialog, "localPathButton")->text();
}

void TestResultPages::localLinkShowsTheFileAndCloses()
{
    QPointer<KVantileDlg> dialog = exportedDialog(m_pFolder->path(), false);
    QVERIFY(dialog);
    const QString path = output(dialog);
    QVERIFY(QFile::exists(path));
    const KEventRecorder recorder;

    QVERIFY(click(dialog, "localPathButton"));
    QTRY_VERIFY(!dialog);
    QCOMPARE(recorder.names(), QStringList{"pictureppt_successppt"});
    QCOMPARE(recorder.events().first().params.value("user_click"), QStringLiteral("click_local"));
    QVERIFY(!recorder.events().first().params.contains("role"));
    QCOMPARE(m_reveals.size(), 1);
    QCOMPARE(m_reveals.first().first, QStringLiteral("org.freedesktop.FileManager1.ShowItems"));
    QCOMPARE(m_reveals.first().second.first(), QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
}

void TestResultPages::cloudLinkOpensTheCloudFolderAndCloses_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::newRow("signed in") << true;
    QTest::newRow("signed out since the export") << false;
}

void TestResultPages::cloudLinkOpensTheCloudFolderAndCloses()
{
    QFETCH(bool, signedIn);
    QPointer<KVantileDlg> dialog = exportedDialog(m_pFolder->path(), true);
    QVERIFY(dialog);
    if (!signedIn)
        KHostSettings::setValue(KHostSettings::SignedInUser, QString());
    const int requestsBefore = avelIpcRequests().size();
    const KEventRecorder recorder;

    QVERIFY(click(dialog, "cloudPathButton"));
    QTRY_VERIFY(!dialog);
    QCOMPARE(recorder.names(), QStringList{"pictureppt_successppt"});
    QCOMPARE(recorder.events().first().params.value("user_click"), QStringLiteral("click_cloud"));
    const QVector<KAvelIpcRequest> sent = avelIpcRequests().mid(requestsBefore);
    QCOMPARE(sent.size(), signedIn ? 1 : 0);
    if (signedIn) {
        QCOMPARE(sent.first().method, QStringLiteral("openVirtualCloudDisk"));
        QVERIFY(sent.first().bytes.contains("cloud/app/vantile"));
    }
}

void TestResultPages::viewDocumentOpensTheFileInTheHost_data()
{
    QTest::addColumn<bool>("offered");
    QTest::newRow("host opens documents") << true;
    QTest::newRow("host without the interface") << false;
}

void TestResultPages::viewDocumentOpensTheFileInTheHost()
{
    QFETCH(bool, offered);
    QPointer<KVantileDlg> dialog = exportedDialog(m_pFolder->path(), false);
    QVERIFY(dialog);
    const QString path = output(dialog);
    KxMiddlewareHost::setDocumentOpenerOffered(offered);
    const auto before = KHostApplication::instance().activePresentation();
    const int aliveBefore = KComObject::aliveCount();
    const KEventRecorder recorder;

    QVERIFY(click(dialog, "viewDocumentButton"));
    QCOMPARE(recorder.names(), QStringList{"pictureppt_successppt"});
    QCOMPARE(recorder.events().first().params.value("user_click"), QStringLiteral("click_word"));
    QCOMPARE(KComObject::aliveCount(), aliveBefore);
    const auto active = KHostApplication::instance().activePresentation();
    if (!offered) {
        QCOMPARE(active, before);
        QTest::qWait(0);
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(currentPage(dialog), 1);
        return;
    }
    QTRY_VERIFY(!dialog);
    QVERIFY(active != before);
    QCOMPARE(active->name(), QFileInfo(path).fileName());
    QCOMPARE(active->folder(), QDir::toNativeSeparators(m_pFolder->path()));
    QCOMPARE(active->slideCount(), 3);
}

void TestResultPages::longPathDoesNotWidenTheLink()
{
    const QString deep = m_pFolder->filePath(QStringLiteral("a folder with a rather long name/and another "
                                                            "one below it/and a third to be sure"));
    QVERIFY(QDir().mkpath(deep));
    QPointer<KVantileDlg> dialog = exportedDialog(deep, true);
    QVERIFY(dialog);
    auto *link = static_cast<QPushButton *>(button(dialog, "localPathButton"));
    QVERIFY(link->fontMetrics().horizontalAdvance(link->text()) > 408);
    QCOMPARE(link->width(), 408);
    QCOMPARE(link->height(), button(dialog, "cloudPathButton")->height());
    QVERIFY(link->height() < 2 * link->fontMetrics().height());
    QVERIFY(link->font().underline());
    // The page is as wide as the home page was.
    QCOMPARE(dialog->width(), dialog->findChild<QWidget *>("pPrevierWidget")->width() + 64);
}

// The export is saved, so the page stays; its cloud row no longer names a backup that
// does not exist. An answer about another file changes nothing, and no event is posted.
void TestResultPages::cloudRowSaysTheBackupFailed()
{
    QPointer<KVantileDlg> dialog = exportedDialog(m_pFolder->path(), true);
    QVERIFY(dialog);
    QLabel *row = dialog->findChild<QLabel *>(QStringLiteral("cloudTitleLabel"));
    QVERIFY(row);
    QTRY_VERIFY(button(dialog, "cloudPathButton")->isVisible());
    const KEventRecorder recorder;
    const auto answer = [](const QString &path) {
        orra::avel::UploadFilesToCloudResult result;
        result.__set_resultCode(orra::avel::ResultCode::FailedOnAvelInternalError);
        result.__set_filePath(path.toStdString());
        result.__set_failure("no space left on device");
        return QMetaObject::invokeMethod(CloudHelper::instance(), "onUploadFileFinished", Q_ARG(bool, true),
                                         Q_ARG(QString, QStringLiteral("request")),
                                         Q_ARG(orra::avel::UploadFilesToCloudResult, result));
    };

    QVERIFY(answer(m_pFolder->filePath(QStringLiteral("another.pptx"))));
    QCOMPARE(row->text(), QStringLiteral("Cloud location:"));
    QVERIFY(answer(output(dialog)));
    QCOMPARE(row->text(), QStringLiteral("The copy to the cloud disk failed: no space left on device"));
    QVERIFY(row->isVisible());
    QVERIFY(!button(dialog, "cloudPathButton")->isVisible());
    QCOMPARE(currentPage(dialog), 1);
    QCOMPARE(recorder.names(), QStringList());
}

void TestResultPages::failurePageNamesTheDeckAsItOpened()
{
    KFakeDeck deck;
    deck.strName = QStringLiteral("Q3 review.pptx");
    deck.open();
    QPointer<KVantileDlg> dialog = open();
    QVERIFY(dialog);
    KFakeDeck other;
    other.strName = QStringLiteral("Another deck.pptx");
    other.open();

    QVERIFY(exportInto(dialog, m_pFolder->filePath(QStringLiteral("missing/folder")), false));
    QCOMPARE(currentPage(dialog), 2);
    QCOMPARE(dialog->findChild<QLabel *>("failedPresentationLabel")->text(), QStringLiteral("Q3 review.pptx"));
}

VANTILE_HOST_TEST_MAIN(TestResultPages)
#include "tst_resultpages.moc"
