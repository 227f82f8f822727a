// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <klinkaddress.h>

#include <QtTest>

Q_DECLARE_METATYPE(KLinkAddress::Verdict)

class TestLinkAddress : public QObject
{
    Q_OBJECT

private slots:
    void judgesEveryScheme_data();
    void judgesEveryScheme();
};

void TestLinkAddress::judgesEveryScheme_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<KLinkAddress::Verdict>("verdict");
    QTest::addColumn<QString>("kept"); // the address kept, when it is; "=" for the address itself
    QTest::addColumn<bool>("fieldsDropped");

    const KLinkAddress::Verdict kept = KLinkAddress::Kept;
    const KLinkAddress::Verdict other = KLinkAddress::NotWebOrMail;
    const KLinkAddress::Verdict malformed = KLinkAddress::Malformed;
    const KLinkAddress::Verdict credentials = KLinkAddress::WithCredentials;
    const KLinkAddress::Verdict controls = KLinkAddress::WithControlCharacters;

    QTest::newRow("web") << "http://example.org/" << kept << "=" << false;
    QTest::newRow("web in capitals") << "HTTP://EXAMPLE.ORG/" << kept << "=" << false;
    QTest::newRow("secure web in mixed letters") << "hTtPs://example.org/a?b=1&c#d" << kept << "=" << false;
    QTest::newRow("a long web address") << "https://example.org/" + QString(5000, QLatin1Char('a')) << kept << "=" << false;
    QTest::newRow("spaces around a web address") << "  https://example.org/  " << kept << "https://example.org/" << false;
    QTest::newRow("mail") << "mailto:someone@example.org" << kept << "=" << false;
    QTest::newRow("mail in capitals") << "MAILTO:someone@example.org" << kept << "=" << false;
    QTest::newRow("mail with the fields that write it")
        << "MailTo:a@example.org?subject=Hi%20there&body=Text&CC=b@example.org" << kept << "=" << false;
    QTest::newRow("mail that attaches a file")
        << "mailto:a@example.org?attach=/etc/passwd" << kept << "mailto:a@example.org" << true;
    QTest::newRow("mail that attaches a file, named in capitals")
        << "mailto:a@example.org?subject=Hi&ATTACH=%2Fetc%2Fpasswd&Body=x" << kept
        << "mailto:a@example.org?subject=Hi&Body=x" << true;
    QTest::newRow("mail that attaches a file, named encoded")
        << "mailto:a@example.org?%61ttach=/etc/passwd&subject=Hi" << kept << "mailto:a@example.org?subject=Hi" << true;
    QTest::newRow("mail to hidden and further recipients")
        << "mailto:a@example.org?to=b@example.org&bcc=c@example.org" << kept << "mailto:a@example.org" << true;
    QTest::newRow("mail only to recipients of a field") << "mailto:?to=a@example.org" << malformed << "" << false;
    QTest::newRow("mail to nobody") << "mailto:" << malformed << "" << false;
    QTest::newRow("web without a host") << "http://" << malformed << "" << false;
    QTest::newRow("web with one slash") << "HTTPS:/example.org" << malformed << "" << false;
    QTest::newRow("web host with a space") << "https://exa mple.org/" << malformed << "" << false;
    QTest::newRow("web port out of range") << "https://example.org:99999/" << malformed << "" << false;
    QTest::newRow("local file") << "file:///etc/passwd" << other << "" << false;
    QTest::newRow("local file in capitals") << "FILE:///etc/passwd" << other << "" << false;
    QTest::newRow("local file in mixed letters") << "File:///etc/passwd" << other << "" << false;
    QTest::newRow("script") << "javascript:alert(1)" << other << "" << false;
    QTest::newRow("script in capitals") << "JAVASCRIPT:alert(1)" << other << "" << false;
    QTest::newRow("script in mixed letters") << "JavaScript:alert(1)" << other << "" << false;
    QTest::newRow("other script") << "VBScript:MsgBox(1)" << other << "" << false;
    QTest::newRow("page in the address") << "Data:text/html,<script>alert(1)</script>" << other << "" << false;
    QTest::newRow("file transfer") << "FTP://example.org/x" << other << "" << false;
    QTest::newRow("network share") << "\\\\server\\share\\x.pptx" << other << "" << false;
    QTest::newRow("network share by scheme") << "SMB://server/share" << other << "" << false;
    QTest::newRow("a program") << "calc.exe" << other << "" << false;
    QTest::newRow("a macro") << "PPACTION://macro?name=Run" << other << "" << false;
    QTest::newRow("a scheme that starts like the web") << "https+x://example.org/" << other << "" << false;
    QTest::newRow("user and password") << "http://user:secret@example.org/" << credentials << "" << false;
    QTest::newRow("user in capitals") << "HTTPS://user@example.org/" << credentials << "" << false;
    QTest::newRow("empty user") << "https://@example.org/" << credentials << "" << false;
    QTest::newRow("a host behind a backslash") << "http://example.org\\@evil.example/" << credentials << "" << false;
    QTest::newRow("an at sign in the path") << "https://example.org/@someone" << kept << "=" << false;
    QTest::newRow("line break") << "http://example.org/a\r\nb" << controls << "" << false;
    QTest::newRow("encoded line break") << "http://example.org/%0d%0aSet-Cookie:x" << controls << "" << false;
    QTest::newRow("encoded line break in capitals") << "HTTP://example.org/%0D%0A" << controls << "" << false;
    QTest::newRow("encoded line break in a mail field")
        << "mailto:a@example.org?subject=x%0ABcc:c@example.org" << controls << "" << false;
    QTest::newRow("tab before the address") << "\thttp://example.org/" << controls << "" << false;
    QTest::newRow("delete") << QString::fromLatin1("http://example.org/\x7f") << controls << "" << false;
    QTest::newRow("encoded next line") << "https://example.org/%C2%85" << controls << "" << false;
    QTest::newRow("null") << QString::fromLatin1("mailto:a@example.org\0", 21) << controls << "" << false;
}

// Only web and mail addresses stay, in any letters, and only as much of them as opens a
// page or writes a mail; each address dropped says why.
void TestLinkAddress::judgesEveryScheme()
{
    QFETCH(QString, address);
    QFETCH(KLinkAddress::Verdict, verdict);
    QFETCH(QString, kept);
    QFETCH(bool, fieldsDropped);
    if (kept == QLatin1String("="))
        kept = address;
    const KLinkAddress judged = KLinkAddress::judge(address);
    QCOMPARE(judged.verdict, verdict);
    QCOMPARE(judged.strAddress, kept);
    QCOMPARE(judged.bFieldsDropped, fieldsDropped);
    // Only an address that is kept as it is may go into a picture deck as it is.
    QCOMPARE(KLinkAddress::isSafe(address), verdict == KLinkAddress::Kept && kept == address);
    if (verdict == KLinkAddress::Kept)
        QVERIFY(KLinkAddress::isSafe(judged.strAddress));
}

QTEST_GUILESS_MAIN(TestLinkAddress)
#include "tst_linkaddress.moc"
