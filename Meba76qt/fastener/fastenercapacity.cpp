#include "Meba76qt/fastener/fastenercapacity.h"

#include <cstring>
#include <type_traits>

static_assert(std::is_trivially_copyable<FastenerDriverResult>::value,
              "the result record is cleared as a whole");

int fastenerMessageList1[FASTENER_MESSAGE_LIST_SIZE];
int fastenerMessageCount1 = 0;
int fastenerMessageList2[FASTENER_MESSAGE_LIST_SIZE];
int fastenerMessageCount2 = 0;

void clearDriverResult(FastenerDriverResult *result)
{
    if (result)
        std::memset(result, 0, sizeof *result);
}

int appendFastenerMessage(int list, int code)
{
    int *codes = list == 1 ? fastenerMessageList1 : list == 2 ? fastenerMessageList2 : nullptr;
    int *count = list == 1 ? &fastenerMessageCount1 : list == 2 ? &fastenerMessageCount2 : nullptr;
    if (!codes)
        return 0;
    if (*count < 0)
        *count = 0;
    if (*count >= FASTENER_MESSAGE_LIST_SIZE) {
        *count = FASTENER_MESSAGE_LIST_SIZE;
        return 0;
    }
    codes[(*count)++] = code;
    return 1;
}

void clearFastenerMessages()
{
    std::memset(fastenerMessageList1, 0, sizeof fastenerMessageList1);
    std::memset(fastenerMessageList2, 0, sizeof fastenerMessageList2);
    fastenerMessageCount1 = 0;
    fastenerMessageCount2 = 0;
}
