// The form of the display settings dialog.
#include "editor/griddialogform.h"

#include "editor/editorresources.h"
#include "editor/formbuild.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

const int gridDialogRowKinds[DK_COUNT] = {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 7, 8};

namespace {

// The widgets of one display kind: label object name and text, the stem of the slider names
// and of the check box names.
struct KindRow {
    const char *label;
    const char *text;
    const char *sliderStem;
    const char *boxStem;
};

const KindRow kindRows[DK_COUNT] = {
    {"label_17", "Koordinatenkreuz", "kos", "kos"},
    {"label_6", "Punktlager", "pointsupport", "pointsupport"},
    {"label_7", "Linienlager", "linesupport", "linesupport"},
    {"label_8", "Einzellast", "pointload", "pointload"},
    {"label_18", "Flächenlast", "areaload", "areaload"},
    {"lb_partload", "Teilflächenlast", "partload", "partload"},
    {"label_9", "Linienlast", "lineload", "lineload"},
    {"label_16", "Detailnachweispunkte", "detailpkt", "detail_pkt"},
    {"lbl_verfpkt", "Nachweispunkte Verf.", "verfpkt", "verf_pkt"},
    {"label_12", "Öffnungen", "lochrect", "lochrect"},
    {"label_15", "Stäbe", "beam", "beam"},
    {"lbl_fuge", "Fuge", "fuge", "fuge"},
};

QString tr(const char *text)
{
    return QCoreApplication::translate("GridDialog", text);
}

template <class W> W *make(QWidget *parent, const char *name)
{
    return makeNamed<W>(parent, name);
}

QSpinBox *spinBox(QWidget *parent, const char *name, int min, int max, int step, int value)
{
    QSpinBox *s = make<QSpinBox>(parent, name);
    s->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    s->setRange(min, max);
    s->setSingleStep(step);
    s->setValue(value);
    s->setSuffix(QStringLiteral(" mm"));
    return s;
}

QSlider *slider(QWidget *parent, const char *name, int min, int max, bool ticks)
{
    QSlider *s = make<QSlider>(parent, name);
    s->setOrientation(Qt::Horizontal);
    s->setRange(min, max);
    if (ticks)
        s->setTickPosition(QSlider::TicksBelow);
    return s;
}

// A symbol-grid slider: step 10, page 20, ticks below, at least 150 wide.
QSlider *gridSlider(QWidget *parent, const QString &name, int min)
{
    QSlider *s = slider(parent, name.toLatin1().constData(), min, 100, true);
    s->setSingleStep(10);
    s->setPageStep(20);
    s->setMinimumWidth(150);
    return s;
}

} // namespace

void Ui_GridDialog::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("GridDialog"));
    dialog->resize(736, 652);
    QFont font(QStringLiteral("Arial"), 10);
    dialog->setFont(font);
    initEditorResources();
    dialog->setWindowIcon(QIcon(QStringLiteral(":/but_views_mo.png")));

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(2);
    verticalLayout->setContentsMargins(-1, 4, -1, 4);

    horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(2);

    // Input origin and ruler.
    gb_kos = make<QGroupBox>(dialog, "gb_kos");
    gb_kos->setFlat(true);
    gridLayout_4 = new QGridLayout(gb_kos);
    gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
    gridLayout_4->setVerticalSpacing(2);
    gridLayout_4->setContentsMargins(-1, 4, -1, 2);
    wd_KOS_options = make<QWidget>(gb_kos, "wd_KOS_options");
    gridLayout_5 = new QGridLayout(wd_KOS_options);
    gridLayout_5->setObjectName(QStringLiteral("gridLayout_5"));
    gridLayout_5->setHorizontalSpacing(7);
    gridLayout_5->setVerticalSpacing(2);
    gridLayout_5->setContentsMargins(2, 2, 2, 2);
    rb_KOS_center = make<QRadioButton>(wd_KOS_options, "rb_KOS_center");
    rb_KOS_free = make<QRadioButton>(wd_KOS_options, "rb_KOS_free");
    rb_KOS_ol = make<QRadioButton>(wd_KOS_options, "rb_KOS_ol");
    rb_KOS_or = make<QRadioButton>(wd_KOS_options, "rb_KOS_or");
    rb_KOS_ul = make<QRadioButton>(wd_KOS_options, "rb_KOS_ul");
    rb_KOS_ur = make<QRadioButton>(wd_KOS_options, "rb_KOS_ur");
    gridLayout_5->addWidget(rb_KOS_center, 0, 0);
    gridLayout_5->addWidget(rb_KOS_free, 0, 1);
    gridLayout_5->addWidget(rb_KOS_ol, 1, 0);
    gridLayout_5->addWidget(rb_KOS_or, 1, 1);
    gridLayout_5->addWidget(rb_KOS_ul, 2, 0);
    gridLayout_5->addWidget(rb_KOS_ur, 2, 1);
    gridLayout_4->addWidget(wd_KOS_options, 0, 0, 1, 4);
    lb_x0 = make<QLabel>(gb_kos, "lb_x0");
    sb_x0 = spinBox(gb_kos, "sb_x0", -99999, 99999, 10, 100);
    lb_y0 = make<QLabel>(gb_kos, "lb_y0");
    sb_y0 = spinBox(gb_kos, "sb_y0", -99999, 99999, 10, 100);
    gridLayout_4->addWidget(lb_x0, 1, 0);
    gridLayout_4->addWidget(sb_x0, 1, 1);
    gridLayout_4->addWidget(lb_y0, 1, 2);
    gridLayout_4->addWidget(sb_y0, 1, 3);
    cb_Lineal = make<QCheckBox>(gb_kos, "cb_Lineal");
    hsl_lineal = slider(gb_kos, "hsl_lineal", 1, 100, false);
    gridLayout_4->addWidget(cb_Lineal, 2, 1);
    gridLayout_4->addWidget(hsl_lineal, 2, 3);
    horizontalLayout_3->addWidget(gb_kos);

    // Grid and cross-hair.
    verticalLayout_3 = new QVBoxLayout();
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(0);
    gb_raster_on = make<QGroupBox>(dialog, "gb_raster_on");
    gb_raster_on->setFlat(true);
    gb_raster_on->setCheckable(true);
    horizontalLayout = new QHBoxLayout(gb_raster_on);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(2);
    horizontalLayout->setContentsMargins(-1, 2, 22, 4);
    gridLayout_2 = new QGridLayout();
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setVerticalSpacing(2);
    rb_line = make<QRadioButton>(gb_raster_on, "rb_line");
    rb_cross = make<QRadioButton>(gb_raster_on, "rb_cross");
    rb_cross->setChecked(true);
    label_4 = make<QLabel>(gb_raster_on, "label_4");
    label_4->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    sb_dx = spinBox(gb_raster_on, "sb_dx", 10, 9999, 10, 100);
    label_5 = make<QLabel>(gb_raster_on, "label_5");
    label_5->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    sb_dy = spinBox(gb_raster_on, "sb_dy", 10, 9999, 10, 100);
    gridLayout_2->addWidget(rb_line, 0, 0, 1, 2);
    gridLayout_2->addWidget(rb_cross, 1, 0, 1, 2);
    gridLayout_2->addWidget(label_4, 2, 0);
    gridLayout_2->addWidget(sb_dx, 2, 1);
    gridLayout_2->addWidget(label_5, 3, 0);
    gridLayout_2->addWidget(sb_dy, 3, 1);
    horizontalLayout->addLayout(gridLayout_2);
    horizontalLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout_3 = new QGridLayout();
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_3->setVerticalSpacing(2);
    label = make<QLabel>(gb_raster_on, "label");
    pb_color_raster = make<QPushButton>(gb_raster_on, "pb_color_raster");
    pb_color_raster->setMinimumWidth(100);
    label_2 = make<QLabel>(gb_raster_on, "label_2");
    cob_line_type = make<QComboBox>(gb_raster_on, "cob_line_type");
    cob_line_type->setMinimumWidth(100);
    label_3 = make<QLabel>(gb_raster_on, "label_3");
    sb_pen_dicke = make<QSpinBox>(gb_raster_on, "sb_pen_dicke");
    sb_pen_dicke->setMaximum(20);
    sb_pen_dicke->setMinimumWidth(100);
    sb_pen_dicke->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    lb_cross_l = make<QLabel>(gb_raster_on, "lb_cross_l");
    sb_cross_l = spinBox(gb_raster_on, "sb_cross_l", 5, 999, 1, 5);
    sb_cross_l->setPrefix(QString());
    gridLayout_3->addWidget(label, 0, 0);
    gridLayout_3->addWidget(pb_color_raster, 0, 1);
    gridLayout_3->addWidget(label_2, 1, 0);
    gridLayout_3->addWidget(cob_line_type, 1, 1);
    gridLayout_3->addWidget(label_3, 2, 0);
    gridLayout_3->addWidget(sb_pen_dicke, 2, 1);
    gridLayout_3->addWidget(lb_cross_l, 3, 0);
    gridLayout_3->addWidget(sb_cross_l, 3, 1);
    horizontalLayout->addLayout(gridLayout_3);
    verticalLayout_3->addWidget(gb_raster_on);
    cb_Cursor_Fadenkreuz = make<QCheckBox>(dialog, "cb_Cursor_Fadenkreuz");
    verticalLayout_3->addWidget(cb_Cursor_Fadenkreuz);
    horizontalLayout_3->addLayout(verticalLayout_3);

    // Wall.
    groupBox = make<QGroupBox>(dialog, "groupBox");
    groupBox->setFlat(true);
    verticalLayout_2 = new QVBoxLayout(groupBox);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(2);
    verticalLayout_2->setContentsMargins(-1, 4, -1, 4);
    cb_maserung = make<QCheckBox>(groupBox, "cb_maserung");
    pb_color_wand = make<QPushButton>(groupBox, "pb_color_wand");
    cb_FemNetz = make<QCheckBox>(groupBox, "cb_FemNetz");
    verticalLayout_2->addWidget(cb_maserung);
    verticalLayout_2->addWidget(pb_color_wand);
    verticalLayout_2->addWidget(cb_FemNetz);
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(3);
    horizontalLayout_2->setContentsMargins(-1, 0, -1, -1);
    lb_cross_l_2 = make<QLabel>(groupBox, "lb_cross_l_2");
    sl_transparenz = slider(groupBox, "sl_transparenz", 0, 255, true);
    horizontalLayout_2->addWidget(lb_cross_l_2);
    horizontalLayout_2->addWidget(sl_transparenz);
    horizontalLayout_2->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_2->addLayout(horizontalLayout_2);
    horizontalLayout_3->addWidget(groupBox);
    verticalLayout->addLayout(horizontalLayout_3);

    // Symbol grid: column heads, one row per display kind, the uniform row.
    gb_symbols = make<QGroupBox>(dialog, "gb_symbols");
    gb_symbols->setFlat(true);
    gb_symbols->setLayoutDirection(Qt::LeftToRight);
    gridLayout = new QGridLayout(gb_symbols);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setVerticalSpacing(2);
    gridLayout->setContentsMargins(-1, 2, -1, 4);
    label_10 = make<QLabel>(gb_symbols, "label_10");
    label_13 = make<QLabel>(gb_symbols, "label_13");
    label_13->setLayoutDirection(Qt::RightToLeft);
    label_14 = make<QLabel>(gb_symbols, "label_14");
    label_11 = make<QLabel>(gb_symbols, "label_11");
    gridLayout->addWidget(label_10, 1, 1);
    gridLayout->addWidget(label_13, 1, 2);
    gridLayout->addWidget(label_14, 1, 3);
    gridLayout->addWidget(label_11, 1, 4);
    for (int row = 0; row < DK_COUNT; ++row) {
        const int k = gridDialogRowKinds[row];
        const KindRow &r = kindRows[k];
        const QString stem = QString::fromLatin1(r.sliderStem);
        const QString box = QStringLiteral("cb_") + QString::fromLatin1(r.boxStem);
        kindLabel[k] = make<QLabel>(gb_symbols, r.label);
        kindSymbol[k] = gridSlider(gb_symbols, QStringLiteral("hsl_") + stem + QStringLiteral("_g"), 1);
        kindName[k] = make<QCheckBox>(gb_symbols, (box + QStringLiteral("_n")).toLatin1().constData());
        kindName[k]->setLayoutDirection(Qt::RightToLeft);
        kindXY[k] = make<QCheckBox>(gb_symbols, (box + QStringLiteral("_k")).toLatin1().constData());
        kindFont[k] = gridSlider(gb_symbols, QStringLiteral("hsl_") + stem + QStringLiteral("_f"), 0);
        gridLayout->addWidget(kindLabel[k], row + 2, 0);
        gridLayout->addWidget(kindSymbol[k], row + 2, 1);
        gridLayout->addWidget(kindName[k], row + 2, 2);
        gridLayout->addWidget(kindXY[k], row + 2, 3);
        gridLayout->addWidget(kindFont[k], row + 2, 4);
    }
    QFont bold = font;
    bold.setBold(true);
    cb_symbol_equal = make<QCheckBox>(gb_symbols, "cb_symbol_equal");
    hsl_equal_g = slider(gb_symbols, "hsl_equal_g", 0, 99, true);
    cb_name_equal = make<QCheckBox>(gb_symbols, "cb_name_equal");
    cb_name_equal->setLayoutDirection(Qt::RightToLeft);
    cb_xy_equal = make<QCheckBox>(gb_symbols, "cb_xy_equal");
    hsl_equal_f = slider(gb_symbols, "hsl_equal_f", 0, 99, true);
    QWidget *equalRow[] = {cb_symbol_equal, hsl_equal_g, cb_name_equal, cb_xy_equal, hsl_equal_f};
    for (int c = 0; c < 5; ++c) {
        equalRow[c]->setFont(bold);
        gridLayout->addWidget(equalRow[c], 14, c);
    }
    verticalLayout->addWidget(gb_symbols);

    // Local coordinate systems of the elements.
    gb_kos_objects = make<QGroupBox>(dialog, "gb_kos_objects");
    gb_kos_objects->setFlat(true);
    gb_kos_objects->setCheckable(true);
    horizontalLayout_6 = new QHBoxLayout(gb_kos_objects);
    horizontalLayout_6->setObjectName(QStringLiteral("horizontalLayout_6"));
    horizontalLayout_6->setSpacing(2);
    horizontalLayout_6->setContentsMargins(-1, 4, -1, 4);
    cb_kos_beam = make<QCheckBox>(gb_kos_objects, "cb_kos_beam");
    hsl_kos_beam = gridSlider(gb_kos_objects, QStringLiteral("hsl_kos_beam"), 1);
    cb_kos_linesupport = make<QCheckBox>(gb_kos_objects, "cb_kos_linesupport");
    hsl_kos_linesupport = gridSlider(gb_kos_objects, QStringLiteral("hsl_kos_linesupport"), 1);
    horizontalLayout_6->addWidget(cb_kos_beam);
    horizontalLayout_6->addWidget(hsl_kos_beam);
    horizontalLayout_6->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout_6->addWidget(cb_kos_linesupport);
    horizontalLayout_6->addWidget(hsl_kos_linesupport);
    verticalLayout->addWidget(gb_kos_objects);
    verticalLayout->addItem(new QSpacerItem(20, 4, QSizePolicy::Minimum, QSizePolicy::Expanding));

    buttonBox = make<QDialogButtonBox>(dialog, "buttonBox");
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                  QDialogButtonBox::Help | QDialogButtonBox::Apply |
                                  QDialogButtonBox::RestoreDefaults);
    verticalLayout->addWidget(buttonBox);

    retranslateUi(dialog);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_GridDialog::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(tr("Bildschirmeinstellungen"));
    gb_kos->setTitle(tr("Koordinatenursprung"));
    rb_KOS_center->setText(tr("Rechteckmittelp."));
    rb_KOS_ol->setText(tr("oben links"));
    rb_KOS_or->setText(tr("oben rechts"));
    rb_KOS_ur->setText(tr("unten rechts"));
    rb_KOS_ul->setText(tr("unten links"));
    rb_KOS_free->setText(tr("frei"));
    lb_x0->setText(tr("x"));
    lb_y0->setText(tr("y"));
    cb_Lineal->setText(tr("Lineal"));
    gb_raster_on->setTitle(tr("Raster anzeigen"));
    rb_line->setText(tr("Linien"));
    rb_cross->setText(tr("Kreuze"));
    label_4->setText(tr("<html><head/><body><p>Δ x</p></body></html>"));
    label_5->setText(tr("<html><head/><body><p>Δ y</p></body></html>"));
    label->setText(tr("Farbe"));
    pb_color_raster->setText(tr("Farbe"));
    label_2->setText(tr("Typ"));
    label_3->setText(tr("Dicke"));
    sb_pen_dicke->setSuffix(tr(" px"));
    lb_cross_l->setText(tr("<html><head/><body><p>Strichlänge</p></body></html>"));
    cb_Cursor_Fadenkreuz->setText(tr("Fadenkreuz - Cursor"));
    groupBox->setTitle(tr("Wand"));
    cb_maserung->setText(tr("Holz mit Maserung"));
    pb_color_wand->setText(tr("Farbe"));
    cb_FemNetz->setText(tr("FEM-Netz zeigen"));
    lb_cross_l_2->setText(tr("<html><head/><body><p>Transparenz</p></body></html>"));
    gb_symbols->setTitle(tr("Symbolgrößen"));
    label_10->setText(tr("Symbolgrößen"));
    label_13->setText(tr("Name"));
    label_14->setText(tr("(x/y)"));
    label_11->setText(tr("Fontgröße"));
    for (int k = 0; k < DK_COUNT; ++k) {
        kindLabel[k]->setText(tr(kindRows[k].text));
        kindName[k]->setText(QString());
        kindXY[k]->setText(QString());
    }
    kindXY[DK_KOS]->setToolTip(tr("Kreuz ein-/ausschalten"));
    kindName[DK_KOS]->setToolTip(tr("Beschriftung des Kreuzes"));
    cb_symbol_equal->setText(tr("Einheitlich"));
    cb_name_equal->setText(QString());
    cb_xy_equal->setText(QString());
    gb_kos_objects->setTitle(tr("Koordinatensysteme der Objekte"));
    cb_kos_beam->setText(tr("Stäbe"));
    cb_kos_linesupport->setText(tr("Linienlager"));
}
