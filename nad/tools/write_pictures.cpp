// Writes the pictures of the annex sheets and pages into the folder given as the only argument
// (build target nad_write_pictures: data/NAD of the source tree): the flag strip EuroFlags.bmp
// from images/ef01.png ... ef20.png, the buttons Buttons.bmp, and the EN 1990 table pictures
// whose rows the annex page lays its number fields over. Run after a change of the page tables.
#include "nad/nadpages.h"
#include "nad/nadsheets.h"
#include "platform/orvowin/px/pxfont.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <string>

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
  bool ok = writeFlags(folder) && writeButtons(folder);
  for (const Ec0PagePicture &picture : ec0BuildingPictures(&record))
    ok = ok && writeTablePicture(picture, folder);
  for (const Ec0PagePicture &picture : ec0BridgePictures(&record))
    ok = ok && writeTablePicture(picture, folder);
  return ok ? 0 : 1;
}
