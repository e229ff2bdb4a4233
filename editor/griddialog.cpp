// The display settings dialog.
#include "editor/griddialog.h"

#include "editor/editorhost.h"
#include "editor/griddialogform.h"
#include "editor/kolpitem.h"
#include "model/kolpdata.h"
#include "platform/orvowin/helpview.h"
#include "platform/orvowin/numberfields.h"
#include "platform/orvowin/script.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

#include <cmath>

namespace {

struct LineType {
    const char *text;
    Qt::PenStyle style;
};

const LineType lineTypes[] = {
    {"Durchgezogen", Qt::SolidLine},
    {"Gestrichelt", Qt::DashLine},
    {"Gepunktet", Qt::DotLine},
    {"Stich-Punkt", Qt::DashDotLine},
    {"Stich-Punkt-Punkt", Qt::DashDotDotLine},
};

// The origin radio buttons in the order of inputOriginMode 0 to 5.
QRadioButton *const *originButtons(const Ui_GridDialog *ui, QRadioButton *buttons[6])
{
    buttons[0] = ui->rb_KOS_center;
    buttons[1] = ui->rb_KOS_ol;
    buttons[2] = ui->rb_KOS_or;
    buttons[3] = ui->rb_KOS_ur;
    buttons[4] = ui->rb_KOS_ul;
    buttons[5] = ui->rb_KOS_free;
    return buttons;
}

// The colour dialog, run through the platform's modal wait so tests can answer it; an invalid
// colour when it was cancelled.
QColor askColor(const QColor &initial, QWidget *parent)
{
    QColorDialog dialog(initial, parent);
    dialog.setWindowTitle(QString());
    if (kvt::execModal(&dialog, QDialog::Rejected, "Farbauswahl") != QDialog::Accepted)
        return QColor();
    return dialog.selectedColor();
}

} // namespace

QPixmap penStyleSwatch(int style, const QColor &color)
{
    const QString key = QStringLiteral("PENSTYLESWATCH:%1:%2:%3x%4")
                            .arg(style).arg(color.name()).arg(24).arg(24);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(QBrush(color), 2, Qt::PenStyle(style)));
    p.drawLine(0, 12, 24, 12);
    p.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

GridDialog::GridDialog(QWidget *parent, KOLPItem *wallItem)
    : QDialog(parent), ui(new Ui_GridDialog), wall(wallItem)
{
    ui->setupUi(this);
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(ui->rb_KOS_center),
                               static_cast<QAbstractButton *>(ui->rb_KOS_free),
                               static_cast<QAbstractButton *>(ui->rb_KOS_ol),
                               static_cast<QAbstractButton *>(ui->rb_KOS_or),
                               static_cast<QAbstractButton *>(ui->rb_KOS_ur),
                               static_cast<QAbstractButton *>(ui->rb_KOS_ul),
                               static_cast<QAbstractButton *>(ui->cb_Lineal)})
        connect(b, &QAbstractButton::toggled, this, &GridDialog::setActivitys);
    savedSettings = displaySettings;
    initLineTypes();
    updateLineTypeIcons();
    data2maske();
    set_equal(ui->cb_symbol_equal->isChecked());
    connectSignals();
    adjustSize();
}

GridDialog::~GridDialog()
{
    delete ui;
}

void GridDialog::initLineTypes()
{
    ui->sb_pen_dicke->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    ui->sb_pen_dicke->setRange(0, 20);
    ui->sb_pen_dicke->setSuffix(QStringLiteral(" px"));
    ui->sb_pen_dicke->setSpecialValueText(QStringLiteral("1 px (fine)"));
    for (const LineType &t : lineTypes)
        ui->cob_line_type->addItem(QIcon(penStyleSwatch(t.style, Qt::black)),
                                   QString::fromUtf8(t.text), int(t.style));
}

void GridDialog::updateLineTypeIcons()
{
    const QColor color = displaySettings.raster_pen.color();
    for (int i = 0; i < ui->cob_line_type->count(); ++i)
        ui->cob_line_type->setItemIcon(
            i, QIcon(penStyleSwatch(ui->cob_line_type->itemData(i).toInt(), color)));
    const int current = ui->cob_line_type->findData(int(displaySettings.raster_pen.style()));
    if (current >= 0)
        ui->cob_line_type->setCurrentIndex(current);
}

void GridDialog::connectSignals()
{
    connect(ui->sb_pen_dicke, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &GridDialog::updateWidth);
    connect(ui->cob_line_type, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &GridDialog::updateLineStyle);
    connect(ui->pb_color_raster, &QPushButton::clicked, this, &GridDialog::getColorRaster);
    connect(ui->pb_color_wand, &QPushButton::clicked, this, &GridDialog::getColorWand);
    connect(ui->buttonBox, &QDialogButtonBox::clicked, this, &GridDialog::slotButtonBox);
    connect(ui->cb_symbol_equal, &QCheckBox::toggled, this, &GridDialog::set_equal);
}

void GridDialog::disconnectSignals()
{
    disconnect(ui->sb_pen_dicke, QOverload<int>::of(&QSpinBox::valueChanged), this,
               &GridDialog::updateWidth);
    disconnect(ui->cob_line_type, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &GridDialog::updateLineStyle);
    disconnect(ui->pb_color_raster, &QPushButton::clicked, this, &GridDialog::getColorRaster);
    disconnect(ui->pb_color_wand, &QPushButton::clicked, this, &GridDialog::getColorWand);
    disconnect(ui->buttonBox, &QDialogButtonBox::clicked, this, &GridDialog::slotButtonBox);
    disconnect(ui->cb_symbol_equal, &QCheckBox::toggled, this, &GridDialog::set_equal);
}

void GridDialog::data2maske()
{
    const DARSTELLUNG_DATA &d = displaySettings;
    ui->gb_raster_on->setChecked(d.raster_on != 0);
    ui->rb_cross->setChecked(d.raster_type == 1);
    ui->rb_line->setChecked(d.raster_type == 0);
    ui->sb_cross_l->setValue(d.cross_length);
    ui->sb_dx->setValue(d.raster_dx);
    ui->sb_dy->setValue(d.raster_dy);
    ui->sb_x0->setValue(int(meba95_data.inputOriginX));
    ui->sb_y0->setValue(int(meba95_data.inputOriginY));
    QRadioButton *buttons[6];
    originButtons(ui, buttons);
    if (meba95_data.inputOriginMode >= 0 && meba95_data.inputOriginMode < 6)
        buttons[meba95_data.inputOriginMode]->setChecked(true);
    const int style = ui->cob_line_type->findData(int(d.raster_pen.style()));
    if (style >= 0)
        ui->cob_line_type->setCurrentIndex(style);
    ui->sb_pen_dicke->setValue(d.raster_pen.width());
    for (int k = 0; k < DK_COUNT; ++k) {
        ui->kindSymbol[k]->setValue(d.symbol_size[k]);
        ui->kindFont[k]->setValue(d.font_size[k]);
        ui->kindName[k]->setChecked(d.show_name[k] != 0);
        ui->kindXY[k]->setChecked(d.show_xy[k] != 0);
    }
    ui->cb_FemNetz->setChecked(d.femnetz_on != 0);
    ui->cb_symbol_equal->setChecked(d.symbol_equal != 0);
    ui->cb_name_equal->setChecked(d.name_equal != 0);
    ui->cb_xy_equal->setChecked(d.xy_equal != 0);
    ui->hsl_equal_f->setValue(d.equal_font_size);
    ui->hsl_equal_g->setValue(d.equal_symbol_size);
    // Rounded, so a value the slider stored (slider / 255) shows unchanged again.
    ui->sl_transparenz->setValue(int(std::lround(255 * d.wand_opacity)));
    ui->cb_maserung->setChecked(d.maserung_on != 0);
    ui->gb_kos_objects->setChecked(d.kos_objects_on != 0);
    ui->cb_kos_beam->setChecked(d.kos_beam_on != 0);
    ui->hsl_kos_beam->setValue(d.kos_beam_size);
    ui->cb_kos_linesupport->setChecked(d.kos_linesupport_on != 0);
    ui->hsl_kos_linesupport->setValue(d.kos_linesupport_size);
    ui->hsl_lineal->setValue(d.lineal_size);
    ui->cb_Lineal->setChecked(d.lineal_on != 0);
    ui->cb_Cursor_Fadenkreuz->setChecked(d.fadenkreuz_on != 0);
}

void GridDialog::setActivitys()
{
    const bool free = ui->rb_KOS_free->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(ui->lb_x0), static_cast<QWidget *>(ui->sb_x0),
                       static_cast<QWidget *>(ui->lb_y0), static_cast<QWidget *>(ui->sb_y0)})
        w->setEnabled(free);
    const KOLP_WAND &w = meba95_data.wall;
    if (ui->rb_KOS_center->isChecked()) {
        ui->sb_x0->setValue(0);
        ui->sb_y0->setValue(0);
    } else if (ui->rb_KOS_ol->isChecked()) {
        ui->sb_x0->setValue(w.minX());
        ui->sb_y0->setValue(w.minY());
    } else if (ui->rb_KOS_or->isChecked()) {
        ui->sb_x0->setValue(w.maxX());
        ui->sb_y0->setValue(w.minY());
    } else if (ui->rb_KOS_ur->isChecked()) {
        ui->sb_x0->setValue(w.maxX());
        ui->sb_y0->setValue(w.maxY());
    } else if (ui->rb_KOS_ul->isChecked()) {
        ui->sb_x0->setValue(w.minX());
        ui->sb_y0->setValue(w.maxY());
    }
    ui->hsl_lineal->setEnabled(ui->cb_Lineal->isChecked());
}

void GridDialog::set_equal(bool)
{
    const bool equal = ui->cb_symbol_equal->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(ui->hsl_equal_f),
                       static_cast<QWidget *>(ui->hsl_equal_g),
                       static_cast<QWidget *>(ui->cb_name_equal),
                       static_cast<QWidget *>(ui->cb_xy_equal)})
        w->setEnabled(equal);
    for (int k = 0; k < DK_COUNT; ++k) {
        ui->kindSymbol[k]->setEnabled(!equal);
        ui->kindFont[k]->setEnabled(!equal);
        ui->kindName[k]->setEnabled(!equal);
        ui->kindXY[k]->setEnabled(!equal);
    }
}

void GridDialog::maske2data()
{
    DARSTELLUNG_DATA &d = displaySettings;
    d.raster_on = ui->gb_raster_on->isChecked();
    if (ui->rb_cross->isChecked())
        d.raster_type = 1;
    if (ui->rb_line->isChecked())
        d.raster_type = 0;
    d.cross_length = ui->sb_cross_l->value();
    d.raster_dx = ui->sb_dx->value();
    d.raster_dy = ui->sb_dy->value();
    meba95_data.inputOriginX = d.kos_x0 = ui->sb_x0->value();
    meba95_data.inputOriginY = d.kos_y0 = ui->sb_y0->value();
    if (EditorHost *host = editorHost())
        host->set_statusKosLabel(meba95_data.inputOriginX, meba95_data.inputOriginY);
    QRadioButton *buttons[6];
    originButtons(ui, buttons);
    for (int mode = 0; mode < 6; ++mode)
        if (buttons[mode]->isChecked()) {
            meba95_data.inputOriginMode = mode;
            break;
        }
    d.maserung_on = ui->cb_maserung->isChecked();
    d.wand_opacity = ui->sl_transparenz->value() / 255.0;
    if (ui->cb_symbol_equal->isChecked())
        for (int k = 0; k < DK_COUNT; ++k) {
            ui->kindSymbol[k]->setValue(ui->hsl_equal_g->value());
            ui->kindFont[k]->setValue(ui->hsl_equal_f->value());
            ui->kindName[k]->setChecked(ui->cb_name_equal->isChecked());
            ui->kindXY[k]->setChecked(ui->cb_xy_equal->isChecked());
        }
    for (int k = 0; k < DK_COUNT; ++k) {
        d.symbol_size[k] = ui->kindSymbol[k]->value();
        d.font_size[k] = ui->kindFont[k]->value();
        d.show_name[k] = ui->kindName[k]->isChecked();
        d.show_xy[k] = ui->kindXY[k]->isChecked();
    }
    d.symbol_equal = ui->cb_symbol_equal->isChecked();
    d.name_equal = ui->cb_name_equal->isChecked();
    d.xy_equal = ui->cb_xy_equal->isChecked();
    d.equal_font_size = ui->hsl_equal_f->value();
    d.equal_symbol_size = ui->hsl_equal_g->value();
    d.femnetz_on = ui->cb_FemNetz->isChecked();
    d.kos_objects_on = ui->gb_kos_objects->isChecked();
    d.kos_beam_on = ui->cb_kos_beam->isChecked();
    d.kos_beam_size = ui->hsl_kos_beam->value();
    d.kos_linesupport_on = ui->cb_kos_linesupport->isChecked();
    d.kos_linesupport_size = ui->hsl_kos_linesupport->value();
    d.lineal_size = ui->hsl_lineal->value();
    d.lineal_on = ui->cb_Lineal->isChecked();
    d.fadenkreuz_on = ui->cb_Cursor_Fadenkreuz->isChecked();
    if (wall) {
        if (d.maserung_on) {
            // Without a wood picture the wall keeps a visible fill.
            EditorHost *host = editorHost();
            const QPixmap wood = host ? host->woodPixmap() : QPixmap();
            QBrush brush(Qt::white);
            if (wood.isNull())
                brush = QBrush(d.wand_color);
            else
                brush.setTexture(wood);
            wall->setBrush(brush);
        } else {
            wall->setBrush(QBrush(d.wand_color));
        }
        wall->setOpacity(d.wand_opacity);
    }
}

void GridDialog::accept()
{
    maske2data();
    QDialog::accept();
}

void GridDialog::reject()
{
    displaySettings = savedSettings;
    emit darstellungChanged(displaySettings);
    QDialog::reject();
}

void GridDialog::setMainWinHasDirtyChild(bool value)
{
    mainWinHasDirtyChild = value;
}

void GridDialog::shrink()
{
    adjustSize();
}

void GridDialog::getColorRaster()
{
    const QColor c = askColor(displaySettings.raster_pen.color(), this);
    if (!c.isValid())
        return;
    displaySettings.raster_pen.setColor(c);
    updateLineTypeIcons();
    emit darstellungChanged(displaySettings);
}

void GridDialog::getColorWand()
{
    const QColor c = askColor(displaySettings.wand_color, this);
    if (!c.isValid())
        return;
    displaySettings.wand_color = c;
    updateLineTypeIcons();
    emit darstellungChanged(displaySettings);
}

void GridDialog::updateColor(int)
{
    updateLineTypeIcons();
    emit darstellungChanged(displaySettings);
}

void GridDialog::updateWidth(int value)
{
    displaySettings.raster_pen.setWidth(value);
    emit darstellungChanged(displaySettings);
}

void GridDialog::updateLineStyle(int index)
{
    displaySettings.raster_pen.setStyle(Qt::PenStyle(ui->cob_line_type->itemData(index).toInt()));
    emit darstellungChanged(displaySettings);
}

void GridDialog::slotButtonBox(QAbstractButton *button)
{
    QDialogButtonBox *box = ui->buttonBox;
    if (button == box->button(QDialogButtonBox::Help)) {
        Helpview("Menu_bildschirm");
    } else if (button == box->button(QDialogButtonBox::Apply)) {
        // Apply takes what the fields show, as OK does: a refused text is told, nothing changes
        if (!kvt::numberFieldsAccepted(this))
            return;
        maske2data();
        emit darstellungChanged(displaySettings);
    } else if (button == box->button(QDialogButtonBox::RestoreDefaults)) {
        restoreDefaults();
    }
}

void GridDialog::restoreDefaults()
{
    disconnectSignals();
    ui->gb_raster_on->setChecked(true);
    ui->rb_line->setChecked(true);
    ui->sb_cross_l->setValue(15);
    ui->sb_dx->setValue(100);
    ui->sb_dy->setValue(100);
    ui->cob_line_type->setCurrentIndex(0);
    ui->sb_pen_dicke->setValue(1);
    for (int k = 0; k < DK_COUNT; ++k) {
        ui->kindSymbol[k]->setValue(50);
        ui->kindFont[k]->setValue(50);
        const bool on = k == DK_KOS;
        ui->kindName[k]->setChecked(on);
        ui->kindXY[k]->setChecked(on || k == DK_DETAILPKT);
    }
    ui->cb_FemNetz->setChecked(true);
    ui->cb_symbol_equal->setChecked(false);
    ui->cb_name_equal->setChecked(false);
    ui->cb_xy_equal->setChecked(false);
    ui->hsl_equal_f->setValue(50);
    ui->hsl_equal_g->setValue(50);
    ui->hsl_lineal->setValue(50);
    ui->sl_transparenz->setValue(255);
    ui->cb_maserung->setChecked(false);
    QColor &c = displaySettings.wand_color;
    c.setRgb(247, 206, 109, c.alpha());
    maske2data();
    connectSignals();
    emit darstellungChanged(displaySettings);
}
