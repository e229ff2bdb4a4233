// The fastener panels: each builds its form on itself and starts hidden.
#include "editor/vmpanels.h"

namespace {

// A template, because the forms' setupUi functions share no common base class.
template <class Panel> void buildPanel(Panel *panel)
{
    panel->setupUi(panel);
    // A child hidden explicitly stays hidden when its parent is shown, until it is shown itself.
    panel->setVisible(false);
}

} // namespace

#define KOLPS_PANEL_BODY(Panel)                                                                  \
    Panel::Panel(QWidget *parent) : QWidget(parent) { buildPanel(this); }                        \
    Panel::~Panel() = default;

// The macro body supplies the last semicolon, so these lines take none.
KOLPS_PANEL_BODY(VM_BEN_NAGEL)
KOLPS_PANEL_BODY(VM_BEN_SONDERNAGEL)
KOLPS_PANEL_BODY(VM_BEN_KLAMMER)
KOLPS_PANEL_BODY(VM_BEN_SCHRAUBE)
KOLPS_PANEL_BODY(VM_BEN_ASSY)
KOLPS_PANEL_BODY(VM_BEN_SPAX)
KOLPS_PANEL_BODY(VM_SPAX_ASSY)
KOLPS_PANEL_BODY(VM_UNTERLEG)
KOLPS_PANEL_BODY(VM_NACHWEISE)
