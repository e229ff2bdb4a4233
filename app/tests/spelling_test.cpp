// The German texts the program shows, read from its sources: the string literals of the
// program's code (8-bit escapes read in the program's code page), the texts of its Designer
// forms and its help pages, against a list of faults once found in them (misspellings, umlauts
// written out, English words, shortened names). File keywords are no texts shown and are
// not listed.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

namespace {

// Faults and what was meant; a fault is matched as written, case and all.
const std::map<QString, const char *> &faults()
{
    static const std::map<QString, const char *> list = {
        {QStringLiteral("Vorbemerkungens"), "Vorbemerkungen"},
        {QStringLiteral("Verformungenen"), "Verformungen"},
        {QStringLiteral("temeratur"), "temperatur"},
        {QStringLiteral("Traghähigkeit"), "Tragfähigkeit"},
        {QStringLiteral("Grenzwerte grenz"), "Grenzwerte"},
        {QStringLiteral("Berechnung der Nachweis "), "Berechnung der Nachweise"},
        {QStringLiteral("Überpüfung"), "Überprüfung"},
        {QStringLiteral("Linenlager"), "Linienlager"},
        {QStringLiteral("Branbd"), "Brand"},
        {QStringLiteral("Loeschen"), "Löschen"},
        {QStringLiteral("Oeffnung"), "Öffnung"},
        {QStringLiteral("Ueberhoehung"), "Überhöhung"},
        {QStringLiteral("Dtl. Area"), "Detailpunkte Fläche"},
        {QStringLiteral("Dtl Beam"), "Detailpunkte Stab"},
        {QStringLiteral("eingelassene Stoßbrett "), "eingelassenes Stoßbrett"},
        {QStringLiteral("Stossbrett"), "Stoßbrett"},
        {QStringLiteral("LineLast"), "Linienlast"},
        {QStringLiteral("AreaLast"), "Flächenlast"},
        {QStringLiteral("TeilLast"), "Teilflächenlast"},
        {QStringLiteral("nach Vorne"), "nach vorne"},
        {QStringLiteral("nach Hinten"), "nach hinten"},
        {QStringLiteral("Cancel"), "Abbrechen"},
    };
    return list;
}

// A C string literal's text with the octal escapes of the program's 8-bit code page (CP850)
// read as the letters they stand for.
QString literalText(const QString &body)
{
    static const std::map<int, QChar> cp850 = {{0201, QChar(0x00FC)}, {0204, QChar(0x00E4)},
                                               {0224, QChar(0x00F6)}, {0216, QChar(0x00C4)},
                                               {0231, QChar(0x00D6)}, {0232, QChar(0x00DC)},
                                               {0341, QChar(0x00DF)}};
    QString out;
    for (int i = 0; i < body.size(); ++i) {
        if (body[i] == QLatin1Char('\\') && i + 3 < body.size() && body[i + 1].isDigit()) {
            bool ok = false;
            const int code = body.mid(i + 1, 3).toInt(&ok, 8);
            const auto it = cp850.find(code);
            if (ok && it != cp850.end()) {
                out += it->second;
                i += 3;
                continue;
            }
        }
        out += body[i];
    }
    return out;
}

// The shown texts of one source file: literals of code, <string> elements of a form, the
// whole text of a help page.
QStringList textsOf(const QString &path, const QString &content)
{
    QStringList texts;
    if (path.endsWith(QLatin1String(".html"))) {
        texts << content;
    } else if (path.endsWith(QLatin1String(".ui"))) {
        const QRegularExpression element(QStringLiteral("<string>([^<]*)</string>"));
        for (auto m = element.globalMatch(content); m.hasNext();)
            texts << m.next().captured(1);
    } else {
        const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
        for (auto m = literal.globalMatch(content); m.hasNext();)
            texts << literalText(m.next().captured(1));
    }
    return texts;
}

} // namespace

TEST(GermanTexts, NoFaultOfTheSpellingListInTheProgramsTexts)
{
    QStringList found;
    QDirIterator it(QStringLiteral(KOLPS_SOURCE_DIR),
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui"),
                     QStringLiteral("*.html")},
                    QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(int(qstrlen(KOLPS_SOURCE_DIR)) + 1);
        if (relative.startsWith(QLatin1String("build")) || relative.contains(QLatin1String("tests/"))
            || relative.startsWith(QLatin1String(".")))
            continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        ++files;
        const QString content = QString::fromUtf8(f.readAll());
        for (const QString &text : textsOf(relative, content))
            for (const auto &[fault, meant] : faults())
                if (text.contains(fault))
                    found << relative + QStringLiteral(": \"") + fault + QStringLiteral("\" (") +
                                 QString::fromUtf8(meant) + QStringLiteral(")");
    }
    EXPECT_GT(files, 500);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// A word that never stands twice in a row in German ("auf auf", "bei bei"): a text pieced
// together from two parts that both brought it. Relative pronouns and articles may ("die die
// Vorlage braucht") and are not listed.
TEST(GermanTexts, NoPrepositionOrConjunctionTwiceInARow)
{
    const QRegularExpression twice(QStringLiteral(
        "(?<![\\w\\\\])(auf|an|am|aus|bei|f\u00fcr|im|in|mit|nach|um|und|oder|von|vom|zu|zum|zur|nicht) \\1(?!\\w)"),
                                   QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    EXPECT_TRUE(twice.match(QStringLiteral("Die Ergebnisse beziehen sich auf auf je ein Schraubenkreuz")).hasMatch());
    EXPECT_FALSE(twice.match(QStringLiteral("Nachweis auf je ein Schraubenkreuz, Ausnutzung und Ausnutzung")).hasMatch());
    QStringList found;
    QDirIterator it(QStringLiteral(KOLPS_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.ui"), QStringLiteral("*.html")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(int(qstrlen(KOLPS_SOURCE_DIR)) + 1);
        if (relative.startsWith(QLatin1String("build")) || relative.contains(QLatin1String("tests/")) ||
            relative.startsWith(QLatin1String(".")))
            continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QString &text : textsOf(relative, QString::fromUtf8(f.readAll())))
            if (const auto m = twice.match(text); m.hasMatch())
                found << relative + QStringLiteral(": \"") + m.captured(0) + QLatin1Char('"');
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// The reading of the sources finds a fault wherever it stands: in a literal in UTF-8 or in the
// code page's escapes, in a form's text, in a help page; a name in code is no text.
TEST(GermanTexts, TheReadingFindsTheFaultsWhereTheyAreShown)
{
    auto faulty = [](const QString &path, const QString &content) {
        for (const QString &text : textsOf(path, content))
            for (const auto &entry : faults())
                if (text.contains(entry.first))
                    return true;
        return false;
    };
    EXPECT_TRUE(faulty(QStringLiteral("a.cpp"), QStringLiteral("x = tr(\"Loeschen\");")));
    EXPECT_TRUE(faulty(QStringLiteral("a.cpp"), QStringLiteral("f(\"\\232berp\\201fung des\");")));
    EXPECT_TRUE(faulty(QStringLiteral("a.ui"), QStringLiteral("<string>Stossbrett</string>")));
    EXPECT_TRUE(faulty(QStringLiteral("a.html"), QStringLiteral("<b>Stossbrett</b>")));
    EXPECT_FALSE(faulty(QStringLiteral("a.cpp"), QStringLiteral("int Nchw_Uebernahme_Loeschen(void);")));
    EXPECT_FALSE(faulty(QStringLiteral("a.cpp"), QStringLiteral("f(\"\\232berpr\\201fung\");")));
}
