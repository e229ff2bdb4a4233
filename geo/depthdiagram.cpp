// Depth diagram records; see depthdiagram.h.
#include "geo/depthdiagram.h"

#include "mutools/mupvlwrt.h"
#include "mutools/mutra.h"

#include <cstring>

// The memset also sets the fields not assigned below, so clearLabels and layerLabels start at 0.
// Returning s lets the call stand inside an expression.
DEPTH_DIAGRAM_STYLE *initDepthDiagramStyle(DEPTH_DIAGRAM_STYLE *s)
{
    std::memset(s, 0, sizeof *s);
    s->sideBySide = 1;
    s->firstAxisX = 2.5;
    s->axisSpacing = 5.0;
    s->equaliseWidths = 0;
    s->height = 5.0;
    s->width = 5.0;
    s->minSideWidth = 2.0;
    // Both scales are tested with "> 0.0" in depthDiagram, so -1.0 selects the automatic scale.
    s->depthScale = -1.0;
    s->valueScale = -1.0;
    s->headerSpace = 0.5;
    s->leftMargin = 0.25;
    s->rightMargin = 0.25;
    s->footSpace = 0.2;
    s->diagramGap = 0.5;
    s->axisGap = 1.0;
    s->textHeight = 0.2;
    s->rowsFirst = 0;
    s->depthOrigin = 0.0;
    s->depthTop = 0.0;
    s->depthBottom = 100.0;
    std::strcpy(s->depthUnit, "m");
    s->depthDecimals = 2;
    s->direction = 2;
    return s;
}

// Overwrites the text pointers without freeing them, so it is meant for new memory or for sections
// whose texts are already released.
void initDepthSections(int count, DEPTH_SECTION *sections)
{
    for (int i = 0; i < count; ++i) {
        DEPTH_SECTION &s = sections[i];
        std::memset(&s, 0, sizeof s);
        s.number = -1;
        s.auxDouble1 = -1.0;
        s.kghMin = -1.0;
        s.auxDouble2 = 1.0;
        s.lgTop = s.lgBottom = 1.0;
        s.lcTop = s.lcBottom = 1.0;
        for (char *&text : s.descriptions)
            text = nullptr;
        for (char *&text : s.references)
            text = nullptr;
    }
}

namespace {

DEPTH_SECTION *newSections(int count)
{
    if (count <= 0)
        return nullptr;
    auto *sections =
        static_cast<DEPTH_SECTION *>(Safe_Realloc(nullptr, sizeof(DEPTH_SECTION) * count, 1));
    // Needed before any other use: freeDepthSection and copyDepthSection free whatever the text
    // pointers hold, so these must be null first.
    initDepthSections(count, sections);
    return sections;
}

// Takes the addresses of pointer and count so that both are reset together; a second call then
// finds nothing to free. The texts go first because they are reachable only through the array.
void freeSections(DEPTH_SECTION **sections, int *count)
{
    if (*sections != nullptr) {
        for (int i = 0; i < *count; ++i)
            freeDepthSection(&(*sections)[i]);
        Safe_Free(sections);
    }
    *sections = nullptr;
    *count = 0;
}

}  // namespace

// Does not release earlier sections, so a diagram that already owns some must go through
// freeDepthDiagram first. A count of 0 or less is stored as given, beside a null array.
void initDepthDiagram(DEPTH_DIAGRAM *d, int leftCount, int rightCount)
{
    std::memset(d, 0, sizeof *d);
    d->active = 1;
    d->kind = 0;
    d->showExtra = 0;
    d->patternA = d->patternB = -1;
    d->colourMode = 0;
    d->colour1 = d->colour2 = d->colour3 = d->colour4 = -1;
    d->missingValue = -1.0e100;
    d->leftCount = leftCount;
    d->leftSections = newSections(leftCount);
    d->leftFactor = 1.0;
    d->leftDecimals = 1;
    d->rightCount = rightCount;
    d->rightSections = newSections(rightCount);
    d->rightFactor = 1.0;
    d->rightDecimals = 1;
}

void freeDepthSection(DEPTH_SECTION *s)
{
    for (char *&text : s->descriptions)
        Safe_Free(&text);
    for (char *&text : s->references)
        Safe_Free(&text);
}

void freeDepthDiagram(DEPTH_DIAGRAM *d)
{
    freeSections(&d->rightSections, &d->rightCount);
    freeSections(&d->leftSections, &d->leftCount);
}

void copyDepthSection(DEPTH_SECTION *target, const DEPTH_SECTION *source)
{
    if (target == source)
        return;
    // The texts are duplicated before the target is touched, so an allocation that aborts here
    // leaves the target as it was.
    char *descriptions[5], *references[5];
    for (int i = 0; i < 5; ++i) {
        descriptions[i] = source->descriptions[i] ? Safe_Strdup(source->descriptions[i]) : nullptr;
        references[i] = source->references[i] ? Safe_Strdup(source->references[i]) : nullptr;
    }
    freeDepthSection(target);
    *target = *source;
    // The assignment above also copied the source's pointers; they are replaced here so that the
    // two sections never own the same text.
    for (int i = 0; i < 5; ++i) {
        target->descriptions[i] = descriptions[i];
        target->references[i] = references[i];
    }
}

namespace {

// The new sections start with null texts, so copyDepthSection has nothing to free in them.
DEPTH_SECTION *copiedSections(int count, const DEPTH_SECTION *source)
{
    if (source == nullptr || count <= 0)
        return nullptr;
    DEPTH_SECTION *sections = newSections(count);
    for (int i = 0; i < count; ++i)
        copyDepthSection(&sections[i], &source[i]);
    return sections;
}

}  // namespace

void copyDepthDiagram(DEPTH_DIAGRAM *target, const DEPTH_DIAGRAM *source)
{
    if (target == source)
        return;
    // The target must be initialised, since its pointers are freed here. The assignment that
    // follows brings in the source's array pointers, which the lines below replace with copies.
    freeDepthDiagram(target);
    *target = *source;
    target->leftSections = copiedSections(source->leftCount, source->leftSections);
    // The count follows the array actually made, so a positive count never stands beside a null
    // array.
    target->leftCount = target->leftSections != nullptr ? source->leftCount : 0;
    target->rightSections = copiedSections(source->rightCount, source->rightSections);
    target->rightCount = target->rightSections != nullptr ? source->rightCount : 0;
}

// The symbol list is shared, so it is emptied first to keep earlier entries out of this legend.
// With diagrams null the loop does not run and the empty list is still printed.
void printDepthDiagramLegend(FILE *file, int rightSide, int count, const DEPTH_DIAGRAM *diagrams)
{
    Clear_Pvl_Symbols();
    for (int k = 0; diagrams != nullptr && k < count; ++k) {
        const DEPTH_DIAGRAM &d = diagrams[k];
        if (!d.active)
            continue;
        char symbol[64];
        // The precisions limit how much is read from the 21-byte fields; the longest result is 44
        // characters and fits the buffer.
        std::snprintf(symbol, sizeof symbol, "%.20s\316\\%.20s\316r",
                      rightSide ? d.rightSymbol : d.leftSymbol,
                      rightSide ? d.rightSubscript : d.leftSubscript);
        Add_Pvl_Symbol(symbol, "%.100s", rightSide ? d.rightLegend : d.leftLegend);
    }
    Print_Pvl_Symbols(file);
}

void depthDiagramValues(const DEPTH_SECTION *s, int kind, double *top, double *bottom)
{
    switch (kind) {
    case 2:
        *top = s->evTop;
        *bottom = s->evBottom;
        break;
    case 4:
        *top = s->ewTop;
        *bottom = s->ewBottom;
        break;
    case 6:
        *top = s->referenceTop;
        *bottom = s->referenceBottom;
        break;
    // The reference is subtracted end by end: ehTop 12 with referenceTop 5 gives 7 at the top.
    case 7:
        *top = s->ehTop - s->referenceTop;
        *bottom = s->ehBottom - s->referenceBottom;
        break;
    default:
        *top = s->ehTop;
        *bottom = s->ehBottom;
        break;
    }
}

// The condition covers the whole "||" expression, so any nonzero showExtra gives exactly 1.
int depthDiagramShowsExtra(int kind, int showExtra)
{
    return showExtra || kind == 5 ? 1 : 0;
}
