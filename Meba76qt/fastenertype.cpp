// Fastener family predicates: membership tests on the code sets of the fastener types.
#include "Meba76qt/fastenertype.h"

int isWoodScrew(int type)
{
    return type >= VM_SCHRAUBE_1A && type <= VM_SCHRAUBE_3C;
}

int isSpaxScrew(int type)
{
    return type == VM_SPAX_SENK_TG || type == VM_SPAX_TELLER_TG || type == VM_SPAX_SENK_VG ||
           type == VM_SPAX_USER;
}

int isAssyScrew(int type)
{
    return type == VM_ASSY_VG_ZYL || type == VM_ASSY_VG_SENKFR || type == VM_ASSY_USER;
}

int isTopixScrew(int type)
{
    return type >= VM_TOPIX_K6K_VG && type <= VM_TOPIX_ZYLSENK_VG;
}

int isSpecialNail(int type)
{
    return (type >= VM_SONDERNAGEL_1A && type <= VM_SONDERNAGEL_3C) ||
           (type >= VM_SONDERNAGEL_1D && type <= VM_SONDERNAGEL_3F) ||
           type == VM_SIMPSON_CNA || type == VM_SIMPSON_CSA;
}

int isNail(int type)
{
    return type == VM_NAGEL || isSpecialNail(type);
}

int isNailOrScrew(int type)
{
    return type == VM_NAGEL || (type >= VM_SCHRAUBE_1A && type <= VM_ASSY_VG_SENKFR) ||
           isSpecialNail(type) || type == VM_ASSY_USER || type == VM_SPAX_USER ||
           isTopixScrew(type);
}

int isNailScrewOrStaple(int type)
{
    return isNailOrScrew(type) || type == VM_KLAMMER;
}

int isRingDiscConnector(int type)
{
    return (type >= VM_RINGDUEBEL_A1 && type <= VM_SCHEIBENDUEBEL_C10) ||
           (type >= VM_SCHEIBENDUEBEL_B1 && type <= VM_SCHEIBENDUEBEL_C11);
}

int isFullThreadScrew(int type, int assyThreadKind, int spaxThreadKind)
{
    switch (type) {
    case VM_SPAX_SENK_VG:
    case VM_ASSY_VG_ZYL:
    case VM_ASSY_VG_SENKFR:
    case VM_TOPIX_K6K_VG:
    case VM_TOPIX_RUNDK_VAR_VG:
    case VM_TOPIX_SENKK_VG:
    case VM_TOPIX_TCS_SENKK_VAR_VG:
    case VM_TOPIX_FRT_SENKK_VAR_VG:
    case VM_TOPIX_FRT_SENKK_VG:
    case VM_TOPIX_TELLERK_VAR_VG:
    case VM_TOPIX_TELLERK_VG:
    case VM_TOPIX_ZYLK_VG:
    case VM_TOPIX_ZYLSENK_VG:
        return 1;
    case VM_ASSY_USER:
        return assyThreadKind >= 1 && assyThreadKind <= 3;
    case VM_SPAX_USER:
        return spaxThreadKind == 1 || spaxThreadKind == 2;
    default:
        return 0;
    }
}

int hasCountersunkHead(int type, int headKind)
{
    switch (type) {
    case VM_SPAX_SENK_TG:
    case VM_SPAX_SENK_VG:
    case VM_ASSY_VG_SENKFR:
    case VM_TOPIX_SENKK_VG:
    case VM_TOPIX_TCS_SENKK_VAR_VG:
    case VM_TOPIX_FRT_SENKK_VAR_VG:
    case VM_TOPIX_FRT_SENKK_VG:
    case VM_TOPIX_FRT_SENKK_TG:
    case VM_TOPIX_ZYLSENK_VG:
        return 1;
    case VM_ASSY_USER:
        return static_cast<unsigned>(headKind) <= 3u;
    case VM_SPAX_USER:
        return headKind == 2 || headKind == 4;
    default:
        return 0;
    }
}

static int isScrewCode(int type)
{
    return (type >= VM_SCHRAUBE_1A && type <= VM_ASSY_VG_SENKFR) || type == VM_ASSY_USER ||
           type == VM_SPAX_USER || isTopixScrew(type);
}

int designRuleFastenerType(int type, double d)
{
    if (!isScrewCode(type))
        return type;
    return d > 6.001 ? VM_BOLZEN : VM_NAGEL;
}
