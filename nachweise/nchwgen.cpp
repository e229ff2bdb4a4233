// Check-editor entry points of the generation of rule groups; see nchwgen.h.
#include "nachweise/nchwgen.h"

#include "nachweise/nchwlkomdruck.h"
#include "nachweise/nchwtree.h"

// Finds the check and the rule by walking two linked lists to the given positions, giving up where
// a list ends early, and passes both to Write_Regel_Lkoms, whose result it returns.
int Write_Generated_Lkoms(int n, int m, FILE *file)
{
    if (n < 0 || m < 0 || !file)
        return 0;
    NchwTreeNachweis *check = First_Nchw_Nachweis();
    for (int i = 0; check && i < n; ++i)
        check = check->next;
    if (!check)
        return 0;
    NchwTreeLkomRegel *rule = check->firstRegel;
    for (int i = 0; rule && i < m; ++i)
        rule = rule->next;
    if (!rule)
        return 0;
    return Write_Regel_Lkoms(check, rule, file);
}
