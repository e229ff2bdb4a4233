// German texts of the fastener message codes that the construction rules and capacity routines
// of a fastener connection report: 1..999 errors that stop the computation of a joint, 1000 and
// above notices that let it continue.
//
// Many codes are worded differently for design after DIN EN 1995 with a national annex
// (activeEc5Nad set) and after DIN 1052 (no annex); some exist in one rule set only. The notices
// 1000 and 1001 are given under the German annex (its nationalRules flag set) and read " " under
// any other annex.
//
// Texts are 8-bit in the program's DOS code page (code page 850 letters; the symbols diameter
// 0x8C, >= 0xF2, <= 0xF3, rho 0xCB and Delta 0xA3); trailing blanks belong to them. Callers convert
// with fromDosText.
#pragma once

// The text of a code in a buffer of this operation, valid until the next call; null for code 0.
// A code without a text in the active rule set gives an empty text, never the text of an
// earlier call.
const char *fastenerMessage(int code);

// The notice table of the joint dialog: a subset of the codes, partly worded at more length, and
// the notices 1020 to 1023. Each operation has its own buffer, valid until its next call; null
// for code 0. A code without a notice in the active rule set gives an empty text.
const char *fastenerNotice(int code);
// The same texts in Latin-1 letters (Delta written as d, "diameter >=" as "d>=").
const char *fastenerNoticeLatin1(int code);
