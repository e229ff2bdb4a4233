// The point-setting lookups of the beam points (detail kind 2) that the output operations of the
// check list read: the section-description and summary switches, the check-output record and the
// extremization flags of a point.
//
// The switches are kept for the last point asked; every kind run forgets them
// (resetMemberLookups).
#pragma once

// A switch of a point: the point it was read for and whether it is on.
struct MemberPointSwitch {
    int point = -1;
    int on = 0;
};

// The check-output record of a point: its output mask (bit 0 check output, bit 1 headings,
// bit 2 the summary of each check), 0x10000 when the source labels are written, setting 14.
struct MemberCheckOutput {
    int point = -1;
    int mask = 0;
    int sourceLabels = 0;
    int setting14 = 0;
};

// The extremization flags of a point: bit 0 displacements, bit 1 forces; the table width and
// the table mode (setting 10).
struct MemberHeadingFlags {
    int point = -1;
    int flags = 0;
    double tableWidth = 9.0;
    int tableMode = 0;
};

// 1 with {point, section description on}.
int memberSectionSwitch(int point, MemberPointSwitch *out);
// 1 with {point, summary of all checks on}.
int memberSummarySwitch(int point, MemberPointSwitch *out);
// The point's check-output record (a static record, overwritten by the next call).
const MemberCheckOutput *memberCheckOutputFlags(int point);
// 1 after filling the record.
int memberHeadingFlags(int point, MemberHeadingFlags *out);
// Forgets the kept switches.
void resetMemberLookups();
