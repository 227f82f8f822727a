// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The host application's script driver as a demo or a test runs it: its exit status,
// its messages, the screenshots and the usage events of the flow it drives.
#include "kscriptedhost.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString Sample = QStringLiteral(VANTILE_SAMPLE_DECK);

int differingPixels(const QImage &one, const QImage &other)
{
    if (one.size() != other.size())
        return one.width() * one.height();
    const QImage a = one.convertToFormat(QImage::Format_RGB32);
    const QImage b = other.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    }
    return differing;
}

} // namespace

class TestHostScript : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void refusesBadScripts_data();
    void refusesBadScripts();
    void refusesBadSettings_data();
    void refusesBadSettings();
    void failsClearlyAtRunTime_data();
    void failsClearlyAtRunTime();
    void drivesTheDialog();
    void answersTheHelpPanelInEveryLanguage_data();
    void answersTheHelpPanelInEveryLanguage();
    void quitsWhileADeckConverts();
    void opensADeckWhoseNameIsNotUtf8();
    void signalEndsTheHostCleanly_data();
    void signalEndsTheHostCleanly();

private:
    std::unique_ptr<QTemporaryDir> m_pDir;
};

void TestHostScript::init()
{
    m_pDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pDir->isValid());
}
void TestHostScript::refusesBadScripts_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown step") << QByteArray("# a comment\n\nfrobnicate now\n") << ":3: unknown step \"frobnicate\"";
    QTest::newRow("unknown target") << QByteArray("click launch\n") << ":1: unknown click target \"launch\"";
    QTest::newRow("unknown state") << QByteArray("wait done\n") << ":1: unknown state \"done\"";
    QTest::newRow("missing argument") << QByteArray("open\n") << ":1: open needs an argument";
    QTest::newRow("bad entry point") << QByteArray("start toolbar\n") << ":1: start from file-menu or featured-apps";
    QTest::newRow("bad timeout") << QByteArray("timeout soon\n") << ":1: timeout needs a number of seconds";
}

// A script is checked whole before anything runs.
void TestHostScript::refusesBadScripts()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, message);
    KScriptedHost host(m_pDir->path());
    QCOMPARE(host.run(script), 2);
    QVERIFY2(host.messages().contains(message), qPrintable(host.messages()));
}

void TestHostScript::refusesBadSettings_data()
{
    QTest::addColumn<QString>("scaleFactor");
    QTest::newRow("not a number") << "large";
    QTest::newRow("zero") << "0";
    QTest::newRow("beyond the largest factor") << "100";
}

// A setting that would silently become something else is refused before a window shows.
void TestHostScript::refusesBadSettings()
{
    QFETCH(QString, scaleFactor);
    KScriptedHost host(m_pDir->path());
    host.setVariable(QStringLiteral("VANTILE_SCALE_FACTOR"), scaleFactor);
    QCOMPARE(host.run("start file-menu\nwait home\n"), 2);
    QVERIFY2(host.messages().contains(QStringLiteral("vantile-host: the host option scale_factor (VANTILE_SCALE_FACTOR) "
                                                     "must be a number from 0.25 to 8, not \"%1\"")
                                          .arg(scaleFactor)),
             qPrintable(host.messages()));
    QVERIFY(host.events().isEmpty());
}

void TestHostScript::failsClearlyAtRunTime_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("message");
    QTest::newRow("a state never reached")
        << QByteArray("timeout 1\nwait success\n") << QStringList()
        << ":2: wait success: timed out after 1 s; the dialog shows: closed";
    QTest::newRow("a control never shown")
        << QByteArray("timeout 1\nclick back\n") << QStringList() << ":2: click back: timed out after 1 s";
    QTest::newRow("a missing deck")
        << QByteArray("open no-such-deck.pptx\n") << QStringList() << "no-such-deck.pptx";
    QTest::newRow("no plug-in library")
        << QByteArray("start file-menu\n") << QStringList{"VANTILE_PLUGIN_LIBRARY=/no/such/libvantile.so"}
        << ":1: start file-menu: The plug-in library /no/such/libvantile.so cannot be loaded";
}

void TestHostScript::failsClearlyAtRunTime()
{
    QFETCH(QByteArray, script);
    QFETCH(QStringList, environment);
    QFETCH(QString, message);
    KScriptedHost host(m_pDir->path());
    for (const QString &setting : environment)
        host.setVariable(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    QCOMPARE(host.run(script), 1);
    QVERIFY2(host.messages().contains(message), qPrintable(host.messages()));
}

// From the File menu to the dialog and out of it again, with a screenshot per state and
// the events in the order the flow posts them.
void TestHostScript::drivesTheDialog()
{
    KScriptedHost host(m_pDir->path());
    // As root without a login session, where Qt has no runtime folder.
    host.unsetVariable(QStringLiteral("XDG_RUNTIME_DIR"));
    QCOMPARE(host.run("open " + Sample.toUtf8() + "\nwait slides\nstart file-menu\nwait home\n"
                      "click close\nwait closed\nstart featured-apps\nwait home\nscreenshot again\n"),
             0);
    // No notes from Qt about the session or the offscreen platform (a sanitizer's report
    // may follow the run).
    QVERIFY2(!host.messages().contains(QLatin1String("XDG_RUNTIME_DIR"))
                 && !host.messages().contains(QLatin1String("propagateSizeHints")),
             qPrintable(host.messages()));
    const auto shot = [this](const char *name) {
        return QImage(m_pDir->filePath(QStringLiteral("screenshots/%1.png").arg(QLatin1String(name))));
    };
    for (const char *name : {"01-slides", "02-home", "03-closed", "04-home", "again"}) {
        QVERIFY2(shot(name).width() > 400 && shot(name).height() > 300, name);
    }
    // Each picture shows the state its step reached, whatever the steps after it do at
    // once (the click on Close right after "02-home"): the dialog covers most of the host.
    for (const char *dialogShown : {"02-home", "04-home", "again"}) {
        for (const char *hostAlone : {"01-slides", "03-closed"}) {
            const QImage withDialog = shot(dialogShown);
            QVERIFY2(differingPixels(withDialog, shot(hostAlone)) > withDialog.width() * withDialog.height() / 3,
                     qPrintable(QStringLiteral("%1 against %2").arg(dialogShown, hostAlone)));
        }
    }

    QStringList flow;
    for (const KScriptedHost::Event &event : host.events()) {
        QString entry = event.strName;
        for (const char *key : {"from", "slide_count", "user_click"}) {
            if (event.params.contains(QLatin1String(key)))
                entry += QStringLiteral(" %1=%2").arg(QLatin1String(key), event.params.value(QLatin1String(key)).toString());
        }
        flow << entry;
    }
    QCOMPARE(flow, (QStringList{"pictureppt_show", "pictureppt_start from=orp_filemenu slide_count=4",
                                "pictureppt_clickbuttn user_click=close", "pictureppt_show",
                                "pictureppt_start from=orp_featuredapps slide_count=4"}));
}

// The panel's answer buttons are found whatever language labels them.
void TestHostScript::answersTheHelpPanelInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Chinese") << QStringLiteral("zh_CN");
    QTest::newRow("English") << QStringLiteral("en_US");
    QTest::newRow("C") << QStringLiteral("C");
}

void TestHostScript::answersTheHelpPanelInEveryLanguage()
{
    QFETCH(QString, language);
    KScriptedHost host(m_pDir->path());
    host.setVariable(QStringLiteral("VANTILE_UI_LANGUAGE"), language);
    QVERIFY2(host.run("timeout 10\nopen " + Sample.toUtf8()
                      + "\nstart file-menu\nwait home\nclick help\nwait help\nclick not-solved\nwait contact\n"
                        "click solved\n")
                 == 0,
             qPrintable(host.messages()));
    QStringList answers;
    for (const KScriptedHost::Event &event : host.events()) {
        if (event.strName == QLatin1String("pictureppt_question"))
            answers << event.params.value(QLatin1String("type")).toString();
    }
    QCOMPARE(answers, (QStringList{"show", "unsettled", "resolved"}));
}

// The name's own bytes reach the file; text would have turned them into another name.
void TestHostScript::opensADeckWhoseNameIsNotUtf8()
{
    QFile source(Sample);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    const QByteArray deck = QFile::encodeName(m_pDir->path()) + "/d\xe9" "ck.pptx";
    const int fd = ::open(deck.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);
    KScriptedHost host(m_pDir->path());
    host.setDecks({deck});
    QVERIFY2(host.run("wait slides\nstart file-menu\nwait home\n") == 0, qPrintable(host.messages()));
    QCOMPARE(host.events().size(), 2);
    QCOMPARE(host.events().at(1).params.value(QStringLiteral("slide_count")).toString(), QStringLiteral("4"));
    ::unlink(deck.constData());
}

// The conversion started in the background ends with the host, not after it.
void TestHostScript::quitsWhileADeckConverts()
{
    KScriptedHost host(m_pDir->path());
    QVERIFY2(host.run("open " + Sample.toUtf8() + '\n') == 0, qPrintable(host.messages()));
}

void TestHostScript::signalEndsTheHostCleanly_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

// A signal while the plug-in's dialog waits for a conversion (its preview needs the first
// slides) ends the host within moments, with the converter's processes, and leaves nothing
// in the temporary folder.
void TestHostScript::signalEndsTheHostCleanly()
{
    QFETCH(int, signal);
    QTemporaryDir temporary;
    const QString childPid = m_pDir->filePath(QStringLiteral("child.pid"));
    // As LibreOffice does: temporary files, and a child that does the work.
    const QString converter = m_pDir->filePath(QStringLiteral("soffice-hang"));
    QFile script(converter);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\ntouch \"$TMPDIR/lu1234.tmp\"\nsleep 60 & echo $! > '" + childPid.toUtf8() + "'\nwait\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString runtime = m_pDir->filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkdir(runtime) && QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    KScriptedHost host(m_pDir->path());
    host.setVariable(QStringLiteral("VANTILE_SOFFICE"), converter);
    host.setVariable(QStringLiteral("VANTILE_SOFFICE_TIMEOUT"), QStringLiteral("120"));
    host.setVariable(QStringLiteral("TMPDIR"), temporary.path());
    // Qt makes a runtime folder of its own in the temporary folder when there is none.
    host.setVariable(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    QElapsedTimer clock;
    const int status = host.run("open " + Sample.toUtf8() + "\nstart file-menu\ntimeout 120\nwait home\n", 60,
                                [&](qint64 process) {
                                    QTRY_VERIFY_WITH_TIMEOUT(QFile(childPid).size() > 0 && !host.events().isEmpty(), 30000);
                                    QTest::qWait(300);
                                    clock.start();
                                    ::kill(pid_t(process), signal);
                                });
    QVERIFY2(clock.isValid() && clock.elapsed() < 5000, qPrintable(QStringLiteral("took %1 ms").arg(clock.elapsed())));
    QCOMPARE(status, 1);
    QVERIFY2(host.messages().contains(QStringLiteral("vantile-host: interrupted")), qPrintable(host.messages()));
    QFile pid(childPid);
    QVERIFY(pid.open(QIODevice::ReadOnly));
    const pid_t child = pid_t(pid.readAll().trimmed().toInt());
    QVERIFY(child > 0);
    QTRY_VERIFY2(::kill(child, 0) != 0, "the converter's child outlived the host");
    QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

QTEST_GUILESS_MAIN(TestHostScript)
#include "tst_hostscript.moc"
