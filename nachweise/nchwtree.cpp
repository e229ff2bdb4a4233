// The check editor's tree of checks: allocators, release and the tree view; see nchwtree.h.
#include "nachweise/nchwtree.h"

#include "nachweise/nchwzustand.h"

#include "kvtlib/kvtmem.h"
#include "platform/orvowin/message.h"

#include <cstring>

namespace {

// Holds the list of checks in three file-wide pointers (first, last, current) and creates, links
// and releases the nodes below it. A creator allocates a node, sets its owner and hooks it into
// the matching list. The single-node removers unlink first and free afterwards, while releasing a
// whole check or the whole list walks the chains and frees as it goes. The creators here leave
// extrCount, lkomCount and regelCount alone but the removers lower them, so the code that asks for
// a node has to raise the count itself.
const char SRC[] = "nchwtree";

NchwTreeNachweis *firstCheck = nullptr;
NchwTreeNachweis *lastCheck = nullptr;
NchwTreeNachweis *currentCheck = nullptr;

void allocationMessage(const char *line)
{
    Init_Message();
    Set_Message_Title("Speicherallokierungsfehler");
    Fill_Message(line);
    Draw_Message();
}

// The message is already on screen when NULL comes back, so callers only pass the NULL on.
template <typename T> T *allocNode(const char *failure)
{
    T *node = static_cast<T *>(KVTCalloc(SRC, __LINE__, "null", 1, sizeof(T)));
    if (!node)
        allocationMessage(failure);
    return node;
}

// Appends the node to a doubly linked list given by its first and last pointers.
template <typename T> void linkLast(T *node, T *&first, T *&last)
{
    // Reads the old last before line end overwrites it; in an empty list last is NULL and the node
    // becomes first as well.
    node->prev = last;
    node->next = nullptr;
    if (last)
        last->next = node;
    else
        first = node;
    last = node;
}

// Takes the node out of the doubly linked list given by its first and last pointers.
template <typename T> void unlink(T *node, T *&first, T *&last)
{
    (node->prev ? node->prev->next : first) = node->next;
    (node->next ? node->next->prev : last) = node->prev;
}

// Frees without unlinking: the caller has taken the rule out of its list or is discarding the
// whole list.
void freeRegel(NchwTreeLkomRegel *r)
{
    KVTFree(SRC, __LINE__, "null", r->items);
    KVTFree(SRC, __LINE__, "null", r->lastfallFaktoren);
    KVTFree(SRC, __LINE__, "null", r->einwirkungFaktoren);
    KVTFree(SRC, __LINE__, "null", r->imperfektionFaktoren);
    KVTFree(SRC, __LINE__, "null", r);
}

// Does not touch the check list or the current pointer; Remove_Nchw_Nachweis and Free_Extr see to
// those.
void freeCheck(NchwTreeNachweis *n)
{
    // Each removal moves firstExtr on to the next rule, which is what ends this loop.
    while (n->firstExtr)
        Remove_Nchw_Extremierung(n, n->firstExtr);
    n->lastExtr = nullptr;
    n->extrCount = 0;
    for (NchwTreeLastkollektiv *k = n->firstLkom; k;) {
        // The successor is read before the node is freed, because k->next is gone afterwards.
        NchwTreeLastkollektiv *next = k->next;
        KVTFree(SRC, __LINE__, "null", k->zeilen);
        KVTFree(SRC, __LINE__, "null", k);
        k = next;
    }
    for (NchwTreeLkomRegel *r = n->firstRegel; r;) {
        NchwTreeLkomRegel *next = r->next;
        freeRegel(r);
        r = next;
    }
    KVTFree(SRC, __LINE__, "null", n->notes);
    for (int *&list : n->objekte)
        KVTFree(SRC, __LINE__, "null", list);
    KVTFree(SRC, __LINE__, "null", n);
}

// Sets the owner but does not link; the two callers differ only in the end of the list they use.
NchwTreeExtremierung *newExtremierung(NchwTreeNachweis *check)
{
    if (!check)
        return nullptr;
    auto *e = allocNode<NchwTreeExtremierung>("Extremierung kann nicht erzeugt werden!");
    if (e)
        e->owner = check;
    return e;
}

} // namespace

NchwTreeNachweis *First_Nchw_Nachweis(void)
{
    return firstCheck;
}

NchwTreeNachweis *Get_Nchw_Current_Nachweis(void)
{
    return currentCheck;
}

// Only the pointer is kept, so it has to be reset when the check is released.
void Set_Nchw_Current_Nachweis(NchwTreeNachweis *check)
{
    currentCheck = check;
}

void Sort_Nachweise_By_Nummer(void) { Nchw_Sort_By_Nummer(firstCheck, lastCheck); }

NchwTreeNachweis *New_Nchw_Nachweis(void)
{
    auto *n = allocNode<NchwTreeNachweis>("Nachweis kann nicht erzeugt werden!");
    if (n)
        linkLast(n, firstCheck, lastCheck);
    return n;
}

NchwTreeLastkollektiv *New_Nchw_Lastkollektiv(NchwTreeNachweis *owner)
{
    if (!owner)
        return nullptr;
    auto *k = allocNode<NchwTreeLastkollektiv>("Lastkollektiv kann nicht erzeugt werden!");
    if (!k)
        return nullptr;
    k->owner = owner;
    linkLast(k, owner->firstLkom, owner->lastLkom);
    return k;
}

NchwTreeLkomRegel *New_Nchw_LkomRegel(NchwTreeNachweis *check)
{
    if (!check)
        return nullptr;
    auto *r = allocNode<NchwTreeLkomRegel>(
        "Lastkollektiv-Generierungsvorschrift kann nicht erzeugt werden!");
    if (!r)
        return nullptr;
    // Standard factors and situation 1 are the starting state of a new rule.
    r->faktorQuelle = 1;
    r->situation = 1;
    r->owner = check;
    linkLast(r, check->firstRegel, check->lastRegel);
    return r;
}

NchwTreeExtremierung *Append_Nchw_Extremierung(NchwTreeNachweis *check)
{
    NchwTreeExtremierung *e = newExtremierung(check);
    if (e)
        linkLast(e, check->firstExtr, check->lastExtr);
    return e;
}

NchwTreeExtremierung *Prepend_Nchw_Extremierung(NchwTreeNachweis *check)
{
    NchwTreeExtremierung *e = newExtremierung(check);
    if (!e)
        return nullptr;
    // e->prev is not written here, so the list relies on the allocation having left it NULL.
    e->next = check->firstExtr;
    if (check->firstExtr)
        check->firstExtr->prev = e;
    else
        check->lastExtr = e;
    check->firstExtr = e;
    return e;
}

void Remove_Nchw_Extremierung(NchwTreeNachweis *check, NchwTreeExtremierung *e)
{
    if (!check || !e)
        return;
    // Only reports the missing owner; the removal still goes ahead, using the check passed in.
    if (!e->owner)
        std::printf("Free_Extr: keine Nachweiszuordnung\n");
    // The check must be the one whose list holds e: for a rule at either end, unlink writes into
    // this check's first or last pointer.
    unlink(e, check->firstExtr, check->lastExtr);
    --check->extrCount;
    KVTFree(SRC, __LINE__, "null", e->zeilen);
    KVTFree(SRC, __LINE__, "null", e);
}

void Free_Nchw_Lastkollektiv(NchwTreeLastkollektiv *k)
{
    if (!k)
        return;
    // Without an owner there is no list or count to correct, and the node is just freed.
    if (NchwTreeNachweis *n = k->owner) {
        unlink(k, n->firstLkom, n->lastLkom);
        --n->lkomCount;
    }
    KVTFree(SRC, __LINE__, "null", k->zeilen);
    KVTFree(SRC, __LINE__, "null", k);
}

void Free_Nchw_LkomRegel(NchwTreeLkomRegel *r)
{
    if (!r)
        return;
    if (NchwTreeNachweis *n = r->owner) {
        unlink(r, n->firstRegel, n->lastRegel);
        --n->regelCount;
    }
    freeRegel(r);
}

void Remove_Nchw_Nachweis(NchwTreeNachweis *check)
{
    if (!check)
        return;
    unlink(check, firstCheck, lastCheck);
    // Cleared before the check is freed, so that Get_Nchw_Current_Nachweis does not hand out a
    // dangling pointer.
    if (currentCheck == check)
        currentCheck = nullptr;
    freeCheck(check);
}

// Checks are not unlinked one by one, since the list pointers are reset together after the loop.
void Free_Extr(void)
{
    for (NchwTreeNachweis *n = firstCheck; n;) {
        NchwTreeNachweis *next = n->next;
        freeCheck(n);
        n = next;
    }
    firstCheck = lastCheck = nullptr;
    currentCheck = nullptr;
}

// Build_Nchw_Tree lives with the tree window (nchwbaum.cpp).
