// Writes the pictures of the annex sheets and pages into the folder given as the only argument
// (build target nad_write_pictures: data/NAD of the source tree): the flag strip EuroFlags.bmp
// from images/ef01.png ... ef20.png, the buttons Buttons.bmp, and the EN 1990 table pictures
// whose rows the annex page lays its number fields over, the picture strip of the EC5 page and the formula
// pictures of the EC2 page. Run after a change of the page tables.
#include "nad/nadpages.h"
#include "nad/nadsheets.h"
#include "platform/orvowin/px/pxfont.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

#include <cstdio>
#include <algorithm>
#include <string>
#include <vector>

namespace {

const QColor kPaper(255, 251, 240);

QFont font(int pixels, bool bold = false)
{
  QFont f("DejaVu Sans");
  f.setPixelSize(pixels);
  f.setBold(bold);
  // Without smoothing the text keeps to the few colours of the paletted picture.
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

QString text8(const std::string &s)
{
  return pxGlyphText(s.c_str(), -1);
}

bool save(const QImage &image, const std::string &path)
{
  // Paletted pictures: a few kilobytes each instead of a megabyte.
  const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
  if (indexed.save(QString::fromStdString(path), "BMP"))
    return true;
  std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
  return false;
}

bool writeFlags(const std::string &folder)
{
  QImage strip(NAD_FLAG_WIDTH, NAD_FLAG_HEIGHT * NAD_FLAG_COUNT, QImage::Format_RGB32);
  strip.fill(kPaper);
  QPainter p(&strip);
  for (int k = 0; k < NAD_FLAG_COUNT; ++k) {
    const QString file = QString::fromStdString(folder) + QString("/images/ef%1.png").arg(k + 1, 2, 10, QChar('0'));
    QImage flag(file);
    if (flag.isNull()) {
      std::fprintf(stderr, "%s: missing\n", qPrintable(file));
      return false;
    }
    p.drawImage(QRect(0, NAD_FLAG_HEIGHT * k, NAD_FLAG_WIDTH, NAD_FLAG_HEIGHT), flag);
  }
  p.end();
  return save(strip, folder + "/EuroFlags.bmp");
}

// One button face: a raised frame with centred lines of text; the inactive face is greyed.
void buttonFace(QPainter &p, const QRect &r, const QStringList &lines, bool active)
{
  p.fillRect(r, QColor(236, 233, 216));
  p.setPen(Qt::white);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(QColor(128, 128, 128));
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  p.setPen(active ? QColor(0, 70, 120) : QColor(160, 160, 160));
  p.setFont(font(11, true));
  p.drawText(r, Qt::AlignCenter, lines.join('\n'));
}

bool writeButtons(const std::string &folder)
{
  QImage image(2 * NAD_BUTTON_WIDTH, NAD_BUTTONS_HEIGHT, QImage::Format_RGB32);
  image.fill(kPaper);
  QPainter p(&image);
  const struct {
    int row, height;
    QStringList lines;
  } buttons[] = {
      {NAD_ROW_EDIT, NAD_BUTTON_TALL, {"Anwendungs-", "dokumente", "bearbeiten"}},
      {NAD_ROW_CHOOSE, NAD_BUTTON_TALL, {"Anwendungs-", "dokument", QString::fromUtf8("auswählen")}},
      {NAD_ROW_CANCEL, NAD_BUTTON_LOW, {"abbrechen"}},
      {NAD_ROW_OK, NAD_BUTTON_LOW, {"ok"}},
  };
  for (const auto &b : buttons)
    for (int face = 0; face < 2; ++face)
      buttonFace(p, QRect(face * NAD_BUTTON_WIDTH, b.row, NAD_BUTTON_WIDTH - 1, b.height - 1),
                 b.lines, face == 1);
  // The picture beside "Auswahl:": a document with a ring of stars.
  const QRect doc(4, NAD_ROW_SELECT_PICTURE + 2, 24, 28);
  p.fillRect(doc, Qt::white);
  p.setPen(QColor(90, 90, 90));
  p.drawRect(doc);
  p.setPen(QColor(0, 51, 153));
  p.setBrush(QColor(0, 51, 153));
  p.drawEllipse(QRect(8, NAD_ROW_SELECT_PICTURE + 8, 16, 16));
  p.setPen(QColor(255, 204, 0));
  p.setFont(font(9, true));
  p.drawText(QRect(8, NAD_ROW_SELECT_PICTURE + 8, 16, 16), Qt::AlignCenter, "EU");
  p.end();
  return save(image, folder + "/Buttons.bmp");
}

bool writeTablePicture(const Ec0PagePicture &picture, const std::string &folder)
{
  QImage image(EC0_PICTURE_WIDTH, picture.height(), QImage::Format_RGB32);
  image.fill(kPaper);
  QPainter p(&image);
  int top = 0;
  for (const Ec0PageTable &t : picture.tables) {
    p.fillRect(QRect(4, top + 2, EC0_PICTURE_WIDTH - 8, 14), QColor(205, 254, 244));
    p.setPen(Qt::black);
    p.setFont(font(11, true));
    p.drawText(QPoint(8, top + 13), text8(t.title));
    p.setFont(font(11));
    for (size_t c = 0; c < t.columns.size() && c < t.headings.size(); ++c)
      p.drawText(QPoint(t.columns[c] + 4, top + 29), QString::fromStdString(t.headings[c]));
    p.drawText(QPoint(8, top + 29), text8(t.leftHeading));
    p.setPen(QColor(130, 130, 130));
    p.drawLine(4, top + EC0_TITLE_HEIGHT - 2, EC0_PICTURE_WIDTH - 5, top + EC0_TITLE_HEIGHT - 2);
    int base = top + EC0_TITLE_HEIGHT + 15;
    for (const Ec0PageRow &r : t.rows) {
      if (!r.label.empty()) {
        p.setPen(Qt::black);
        p.setFont(font(11));
        p.drawText(QPoint(12, base), text8(r.label));
        if (!r.category.empty())
          p.drawText(QPoint(185, base), text8(r.category));
      }
      base += EC0_ROW_HEIGHT;
    }
    top += t.height();
  }
  p.end();
  return save(image, folder + "/" + std::string(picture.file).substr(4));
}



// ---- EC2 page: the formula pictures beside the form switches ----------------------------------

// A formula line at a baseline: "_{...}" lowers and "^{...}" raises its text in a smaller font.
void formula(QPainter &p, int x, int y, const char *text, int pixels = 12)
{
  const QString t = QString::fromUtf8(text);
  int at = x;
  for (int i = 0; i < t.size();) {
    int shift = 0;
    QString part;
    if ((t[i] == '_' || t[i] == '^') && i + 1 < t.size() && t[i + 1] == '{') {
      const int end = t.indexOf('}', i);
      shift = t[i] == '_' ? 3 : -5;
      part = t.mid(i + 2, end - i - 2);
      i = end + 1;
    } else {
      const int next = t.indexOf(QRegularExpression("[_^]\\{"), i);
      part = t.mid(i, next < 0 ? -1 : next - i);
      i = next < 0 ? t.size() : next;
    }
    const QFont f = font(shift ? pixels - 3 : pixels);
    p.setFont(f);
    p.drawText(QPoint(at, y + shift), part);
    at += QFontMetrics(f).horizontalAdvance(part);
  }
}

bool writeEc2Formulas(const std::string &folder)
{
  const struct {
    const char *file;
    int height;
    std::vector<const char *> lines;
  } pictures[] = {
      {"NAD_Func1.bmp", 70,
       {"δ ≥ k_{1} + k_{2} x_{u}/d   (f_{ck} ≤ 50)", "δ ≥ k_{3} + k_{4} x_{u}/d   (f_{ck} > 50)",
        "k_{2}, k_{4} = x (0,6 + 0,0014/ε_{cu2})", "x: Wert im Feld"}},
      {"NAD_Func2a.bmp", 20, {"ν_{min} = x/γ_{c} k^{3/2} f_{ck}^{1/2}"}},
      {"NAD_Func2b.bmp", 32, {"ν = x (1 - f_{ck}/250)", "f_{ck} in N/mm²"}},
      {"NAD_Func2c.bmp", 20, {"ν_{l,min} = x/γ_{c} k^{3/2} f_{lck}^{1/2}"}},
      {"NAD_Func2d.bmp", 32, {"ν_{l} = x η_{1} (1 - f_{lck}/250)", "f_{lck} in N/mm²"}},
      {"NAD_Func3a.bmp", 50,
       {"A_{s,min} = x N_{Ed}/f_{yd}", "    ≥ min A_{s,min} A_{c}", "N_{Ed}: Bemessungslängskraft"}},
      {"NAD_Func3b.bmp", 20, {"A_{s,vmin} = x A_{c}"}},
      {"NAD_Func4.bmp", 55,
       {"λ_{c} = λ_{cu} + x (λ_{co} - λ_{cu})", "λ_{co}: oberer, λ_{cu}: unterer", "Grenzwert nach 3.3.3(2)"}},
      {"NAD_Func5.bmp", 48,
       {"A_{s,min} = x f_{ctm}/f_{yk} b_{t} d", "    ≥ 0,0013 b_{t} d", "b_{t}: mittlere Breite der Zugzone"}},
      {"NAD_Func6.bmp", 40, {"ρ_{w,min} = x f_{ck}^{1/2} / f_{yk}", "f_{ck}, f_{yk} in N/mm²"}},
      {"NAD_Func7a.bmp", 30, {"ν_{1} = x (1 - f_{ck}/250)", "f_{ck} in N/mm²"}},
      {"NAD_Func7b.bmp", 30, {"ν_{1l} = x η_{1} (1 - f_{lck}/250)", "f_{lck} in N/mm²"}},
      {"NAD_Func8.bmp", 15, {"λ_{lim} = x / n^{1/2}"}},
  };
  for (const auto &picture : pictures) {
    QImage image(176, picture.height, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter p(&image);
    p.setPen(Qt::black);
    const int step = picture.lines.size() > 1 ? std::min(16, picture.height / int(picture.lines.size())) : 0;
    int y = picture.lines.size() > 1 ? 12 : picture.height - 4;
    for (const char *line : picture.lines) {
      formula(p, 4, y, line, picture.lines.size() > 2 ? 11 : 12);
      y += step;
    }
    p.end();
    if (!save(image, folder + "/" + picture.file))
      return false;
  }
  return true;
}

// ---- EC5 page: the picture strip of its sections ------------------------------------------------

// Text at a baseline point of a cut-out (UTF-8 source text).
void put(QPainter &p, int x, int y, const char *text, int pixels = 11, bool bold = false)
{
  p.setFont(font(pixels, bold));
  p.drawText(QPoint(x, y), QString::fromUtf8(text));
}

// The nine cut-outs of the EC5 page, stacked as ec5PictureCut places them. The page lays its
// fields over them: the labels stand at the rows and columns of those fields (a field at page x
// lies at picture x - 16).
bool writeEc5Strip(const std::string &folder)
{
  QImage image(376, 1049, QImage::Format_RGB32);
  image.fill(kPaper);
  QPainter p(&image);
  p.setPen(Qt::black);
  auto top = [](int number) {
    int w = 0, h = 0, t = 0;
    ec5PictureCut(number, &w, &h, &t);
    return t;
  };
  auto grid = [&p](int y, int x1, int x2) {
    p.setPen(QColor(130, 130, 130));
    p.drawLine(x1, y, x2, y);
    p.setPen(Qt::black);
  };
  // 1: k_mod, Tab. 3.1 (fields at x 78 + 54 j, rows at 51 + 18 i).
  int t = top(1);
  put(p, 78, t + 20, "Nutzungsklasse", 11, true);
  put(p, 6, t + 34, "KLED", 11, true);
  for (int j = 0; j < 3; ++j)
    put(p, 92 + 54 * j, t + 34, std::to_string(j + 1).c_str(), 11, true);
  grid(t + 38, 4, 250);
  const char *const durations[5] = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};
  for (int i = 0; i < 5; ++i)
    put(p, 6, t + 51 + 18 * i, durations[i]);
  put(p, 250, t + 51, "kmod", 11, true);
  put(p, 250, t + 67, "Vollholz, BSH,", 10);
  put(p, 250, t + 81, "BSP, LVL", 10);
  // 2: Tab. NA.1 index (b) (the check box at x 2 .. 14, baseline 13).
  t = top(2);
  put(p, 24, t + 13, "kurz/sehr kurz: kmod als Mittelwert", 11);
  put(p, 24, t + 29, "der Werte für kurz und sehr kurz", 11);
  put(p, 24, t + 50, "Index (b): Wind und Schnee (Höhe > 1000 m)", 10);
  put(p, 24, t + 66, "als kurze/sehr kurze Lasteinwirkung", 10);
  // 3: k_def, Tab. 3.2 (fields at x 76 + 54 j, baseline 52).
  t = top(3);
  put(p, 76, t + 18, "Nutzungsklasse", 11, true);
  for (int j = 0; j < 3; ++j)
    put(p, 90 + 54 * j, t + 34, std::to_string(j + 1).c_str(), 11, true);
  grid(t + 38, 4, 250);
  put(p, 6, t + 52, "kdef");
  put(p, 250, t + 52, "Vollholz, BSH", 10);
  // 4: deflection limits, Tab. 7.2 (fields at x 90 and 154, rows at 55 + 21 i).
  t = top(4);
  put(p, 6, t + 30, "Nachweis", 11, true);
  put(p, 84, t + 30, "normal", 11, true);
  put(p, 148, t + 30, "Kragarm", 11, true);
  grid(t + 36, 4, 250);
  const char *const limits[3] = {"winst", "wfin", "wnet,fin"};
  for (int i = 0; i < 3; ++i) {
    put(p, 6, t + 55 + 21 * i, limits[i]);
    put(p, 72, t + 55 + 21 * i, "l/");
    put(p, 136, t + 55 + 21 * i, "l/");
  }
  put(p, 250, t + 55, "Grenzwerte der", 10);
  put(p, 250, t + 69, "Durchbiegung als", 10);
  put(p, 250, t + 83, "Bruchteil von l", 10);
  // 5: gamma_M of the design situations (fields at x 185, baselines 36, 58, 112).
  t = top(5);
  put(p, 6, t + 16, "Situation", 11, true);
  put(p, 96, t + 16, "Holzart", 11, true);
  put(p, 232, t + 16, "γM", 11, true);
  grid(t + 22, 4, 360);
  put(p, 6, t + 36, "ständig und", 10);
  put(p, 6, t + 50, "vorübergehend", 10);
  put(p, 96, t + 36, "Vollholz", 10);
  put(p, 96, t + 58, "Brettschichtholz", 10);
  put(p, 232, t + 36, "Tab. 2.3", 10);
  put(p, 232, t + 58, "Tab. 2.3", 10);
  grid(t + 90, 4, 360);
  put(p, 6, t + 112, "außergewöhnlich", 10);
  put(p, 96, t + 112, "alle Arten", 10);
  put(p, 232, t + 112, "2.4.1", 10);
  // 8: gamma_M in fire (field at x 184, baseline 35).
  t = top(8);
  put(p, 6, t + 14, "Brandschutz (DIN EN 1995-1-2, 2.3)", 11, true);
  grid(t + 20, 4, 360);
  put(p, 6, t + 35, "Brandfall", 10);
  put(p, 96, t + 35, "alle Arten", 10);
  put(p, 232, t + 35, "γM,fi");
  put(p, 6, t + 62, "Teilsicherheitsbeiwert des Holzes und der", 10);
  put(p, 6, t + 76, "Verbindungen im Brandfall", 10);
  // 6: crack factor (radio buttons at x 78 .. 89, baselines 63 and 106; fields at x 171,
  // baselines 62 and 80).
  t = top(6);
  put(p, 6, t + 16, "Rissfaktor kcr: wirksame Breite bef = kcr · b", 11, true);
  put(p, 6, t + 32, "DIN EN 1995-1-1, 6.1.7(2)", 10);
  grid(t + 42, 4, 370);
  put(p, 6, t + 62, "EN 1995-1-1");
  put(p, 126, t + 62, "kcr =");
  put(p, 214, t + 62, "Voll- und Brettschichtholz", 10);
  put(p, 126, t + 80, "kcr =");
  put(p, 214, t + 80, "andere Holzprodukte", 10);
  put(p, 6, t + 106, "NA-DE");
  put(p, 96, t + 106, "kcr = 2,0 / fv,k  Nadelholz;  0,67  Laubholz", 10);
  put(p, 96, t + 122, "kcr = 2,5 / fv,k  Brettschichtholz;  1,0  sonst", 10);
  // 9: torsion (fields at x 274, baselines 80 and 98).
  t = top(9);
  put(p, 6, t + 16, "Torsion: τtor,d ≤ kshape · fv,d", 11, true);
  put(p, 6, t + 34, "DIN EN 1995-1-1, 6.1.8, Rechteckquerschnitt", 10);
  put(p, 6, t + 56, "kshape = min(1 + a · h/b ; kshape,max)");
  grid(t + 64, 4, 370);
  put(p, 6, t + 80, "Beiwert a");
  put(p, 6, t + 98, "Höchstwert kshape,max");
  // 7: net final deflection (radio buttons at x 124 .. 135, baselines 84 and 105).
  t = top(7);
  put(p, 6, t + 16, "Netto-Enddurchbiegung (DIN EN 1995-1-1, 7.2)", 11, true);
  put(p, 6, t + 38, "wnet,fin = winst + wcreep - wc");
  grid(t + 60, 4, 370);
  put(p, 6, t + 84, "winst aus");
  put(p, 144, t + 84, "charakteristischer Kombination", 10);
  put(p, 144, t + 105, "quasi-ständiger Kombination (NA.A1)", 10);
  p.end();
  return save(image, folder + "/EC5ZemraNads.bmp");
}

} // namespace

int main(int argc, char **argv)
{
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const std::string folder = argv[1];
  static NadEc0Params record;
  bool ok = writeFlags(folder) && writeButtons(folder) && writeEc5Strip(folder) &&
            writeEc2Formulas(folder);
  for (const Ec0PagePicture &picture : ec0BuildingPictures(&record))
    ok = ok && writeTablePicture(picture, folder);
  for (const Ec0PagePicture &picture : ec0BridgePictures(&record))
    ok = ok && writeTablePicture(picture, folder);
  return ok ? 0 : 1;
}
