// Member sections imported from 7Q-QELM: loading and saving the store of imported sections with
// the component, and editing the imported section of one member in 7Q-QELM.
#include "membersection.h"

int Load_Imported_Sections(void)
{
    Read_Conversion_File(-1);
    return Write_QELM_File();
}

int Save_Imported_Sections(void)
{
    Drop_Unreferenced_Sections();
    const int saved = Write_Conversion_File(-1);
    const int written = Write_QELM_File();
    return saved && written;
}

int Edit_Imported_Member_Section(MemberSection *rec)
{
    if (!rec || rec->type != MEMBER_SECTION_TYPE_IMPORTED)
        return 0;
    ImportedSection *current = rec->imported;
    // 7Q-QELM edits a copy, so that the entry other members share stays as it is.
    ImportedSection *copy = nullptr;
    if (current && !(copy = Copy_Imported_Section(current)))
        return 1;
    ImportedSection *result = Run_Qelm(1, copy);
    // No program, or an export file that could not be read (empty entry): the member keeps its
    // section; the unused copy goes with the unreferenced entries below.
    if (result && Imported_Section_Type(result) != 0) {
        ImportedSection *merged = Merge_Imported_Section(result);
        if (merged != current) {
            rec->imported = Ref_Imported_Section(merged, 1);
            Ref_Imported_Section(current, -1);
        }
    }
    Drop_Unreferenced_Sections();
    Write_QELM_File();
    return 1;
}
