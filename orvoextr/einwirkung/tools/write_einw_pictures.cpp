// Writes the pictures of the actions dialog into the data folder given as argument, on the grey
// 192 that the dialog draws transparent: "Einwbuts.bmp" (the strip of its fourteen buttons, cells
// of 34 pixels, each face 32 x 32), "infospot.bmp" (32 x 32, the hint of existing checks) and
// "copysave.bmp" (290 x 32, the head of the definitions store).
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

// Every picture is filled with this colour before anything is painted. The images have no alpha
// channel, so the colour itself has to mark the background.
const QColor kGrey(192, 192, 192);

// The helpers take the top left corner of a 32 x 32 face and leave pen and brush changed, so each
// sets what it needs. Here the pen is switched off after the shaft, or the head would get a 3
// pixel outline.
void arrow(QPainter &p, int x, int y, const QColor &c)
{
  p.setPen(QPen(c, 3));
  p.drawLine(x + 16, y + 4, x + 16, y + 22);
  p.setBrush(c);
  p.setPen(Qt::NoPen);
  p.drawPolygon(QPolygon({QPoint(x + 9, y + 20), QPoint(x + 23, y + 20), QPoint(x + 16, y + 29)}));
}

void sheet(QPainter &p, int x, int y)
{
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawRect(x + 8, y + 4, 16, 23);
  p.setPen(QPen(QColor(0, 70, 200), 1));
  for (int k = 0; k < 4; ++k)
    p.drawLine(x + 11, y + 9 + 5 * k, x + 21, y + 9 + 5 * k);
}

void folder(QPainter &p, int x, int y)
{
  p.setPen(QPen(QColor(180, 130, 20), 1));
  p.setBrush(QColor(240, 200, 60));
  p.drawRect(x + 4, y + 10, 24, 16);
  p.drawRect(x + 4, y + 7, 9, 3);
}

// Covers the upper right corner, x 19 to 29 and y 2 to 12, and is drawn after the symbol it
// belongs to so that it lies on top.
void plus(QPainter &p, int x, int y)
{
  p.setPen(QPen(QColor(0, 140, 0), 3));
  p.drawLine(x + 24, y + 2, x + 24, y + 12);
  p.drawLine(x + 19, y + 7, x + 29, y + 7);
}

void text(QPainter &p, int x, int y, const QString &t, const QColor &c, int size)
{
  QFont f("DejaVu Sans");
  f.setPixelSize(size);
  f.setBold(true);
  p.setFont(f);
  p.setPen(c);
  p.drawText(QRect(x, y, 32, 32), Qt::AlignCenter, t);
}

void check(QPainter &p, int x, int y, const QColor &c)
{
  p.setPen(QPen(c, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygon({QPoint(x + 6, y + 17), QPoint(x + 13, y + 25), QPoint(x + 26, y + 7)}));
}

void cross(QPainter &p, int x, int y, const QColor &c)
{
  p.setPen(QPen(c, 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(x + 8, y + 8, x + 24, y + 24);
  p.drawLine(x + 24, y + 8, x + 8, y + 24);
}

// All parts scale with size in whole numbers, which round down. For 20 the white label is 12 x 8
// at offset 4, the grey slot 10 x 7 at offset 5, 12.
void disk(QPainter &p, int x, int y, int size)
{
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(40, 80, 160));
  p.drawRect(x, y, size, size);
  p.setBrush(Qt::white);
  p.drawRect(x + size / 5, y + 1, size * 3 / 5, size * 2 / 5);
  p.setBrush(QColor(150, 150, 150));
  p.drawRect(x + size / 4, y + size * 3 / 5, size / 2, size * 2 / 5 - 1);
}

QImage strip()
{
  // 14 cells of 34 pixels make 476. A face covers 32 of them, and the remaining 2 stay grey as a
  // gap. The width and the cell indices 0 to 13 below must be changed together.
  QImage img(14 * 34, 32, QImage::Format_RGB32);
  img.fill(kGrey);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  auto cell = [](int k) { return 34 * k; };
  // A disk of 20 pixels with 6 pixels on each side fills the 32 pixel face evenly.
  disk(p, cell(0) + 6, 6, 20);                                        // 1 store
  arrow(p, cell(1), 0, QColor(200, 0, 0)), plus(p, cell(1), 0);        // 2 action
  folder(p, cell(2), 0), plus(p, cell(2), 0);                          // 7 folder
  sheet(p, cell(3), 0), plus(p, cell(3), 0);                           // 3 load case
  p.setPen(QPen(QColor(0, 150, 60), 3));                              // 4 imperfection
  // The sheet before left a white brush; drawPath would fill the bow with it.
  p.setBrush(Qt::NoBrush);
  QPainterPath bow;
  bow.moveTo(cell(4) + 12, 4);
  bow.quadTo(cell(4) + 24, 16, cell(4) + 12, 28);
  p.drawPath(bow);
  plus(p, cell(4), 0);
  p.setPen(QPen(QColor(120, 80, 20), 3));                             // 18 notes
  p.drawLine(cell(5) + 8, 26, cell(5) + 24, 6);
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(cell(5) + 6, 28, cell(5) + 26, 28);
  cross(p, cell(6), 0, QColor(200, 0, 0));                             // 5 delete
  p.setPen(QPen(Qt::black, 2));                                       // 17 view
  p.setBrush(Qt::white);
  p.drawEllipse(QPoint(cell(7) + 16, 16), 13, 7);
  p.setBrush(QColor(40, 110, 200));
  p.drawEllipse(QPoint(cell(7) + 16, 16), 4, 4);
  p.setPen(QPen(Qt::black, 1));                                       // 8 overview
  p.setBrush(Qt::white);
  p.drawRect(cell(8) + 4, 5, 24, 22);
  // The lines at y 11, 17 and 23 divide the frame from 5 to 27 into rows.
  for (int k = 1; k < 4; ++k)
    p.drawLine(cell(8) + 4, 5 + 6 * k, cell(8) + 28, 5 + 6 * k);
  p.drawLine(cell(8) + 12, 5, cell(8) + 12, 27);
  text(p, cell(9), 0, "123", QColor(0, 70, 200), 11);                 // 6 renumber
  // No button for the names of the alternative groups: the project data file has no place
  // for them, so a name typed there would be lost when the editor closes.
  check(p, cell(10), 0, QColor(0, 70, 200));                          // 9 check
  p.setPen(QPen(QColor(200, 0, 0), 2));                               // 10 cancel
  // Switches off the white brush of the overview, so the circle stays open and shows the grey.
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPoint(cell(11) + 16, 16), 13, 13);
  cross(p, cell(11), 0, QColor(200, 0, 0));
  text(p, cell(12), 0, "?", QColor(0, 70, 200), 24);                  // 11 help
  check(p, cell(13), 0, QColor(0, 150, 0));                           // 12 finish
  return img;
}

QImage infospot()
{
  QImage img(32, 32, QImage::Format_RGB32);
  img.fill(kGrey);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0, 50, 150), 1));
  p.setBrush(QColor(40, 110, 220));
  p.drawEllipse(QPoint(16, 16), 14, 14);
  text(p, 0, 0, "i", Qt::white, 22);
  return img;
}

QImage copysave()
{
  QImage img(290, 32, QImage::Format_RGB32);
  img.fill(kGrey);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  disk(p, 6, 4, 24);
  folder(p, 32, 0);
  QFont f("DejaVu Sans");
  f.setPixelSize(16);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(0, 50, 130));
  // The text starts behind disk and folder at 70, and its 220 pixels reach exactly to the right
  // edge at 290.
  p.drawText(QRect(70, 0, 220, 32), Qt::AlignVCenter | Qt::AlignLeft, "Import / Export");
  return img;
}

} // namespace

// Returns 2 without a folder argument, 1 when a picture cannot be written and 0 when all are
// saved.
int main(int argc, char **argv)
{
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
    return 2;
  }
  // Qt picks its platform when the application object is constructed, so this has to come first.
  // The offscreen platform needs no display; a value already set by the caller is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Must exist before the pictures are painted, because drawing text needs Qt's font system. The
  // pictures are painted while the array below is initialized.
  QApplication app(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const struct {
    const char *name;
    QImage image;
  } pictures[] = {{"Einwbuts.bmp", strip()}, {"infospot.bmp", infospot()}, {"copysave.bmp", copysave()}};
  // Stops at the first failure; pictures saved before it stay in the folder.
  for (const auto &pic : pictures)
    if (!pic.image.save(folder + "/" + pic.name, "BMP")) {
      std::fprintf(stderr, "cannot write %s\n", pic.name);
      return 1;
    }
  return 0;
}
