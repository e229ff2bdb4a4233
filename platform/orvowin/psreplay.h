// The hand-over of a click that ended an in-place editor, between the sheet's wait and the areas
// that open their own fields (the view areas of the runtime tools).
#pragma once

// True once after Edit_Prop_Sheet returned the code of a click that ended an in-place editor (the
// editor took its text and kept the click, the sheet then acted on it): the click's screen point
// is put into x and y. The button was released long before, so that a caller which reads
// M_LEFT would miss the click; an area that opens its own fields (a view area) asks here.
bool Take_Replayed_Click_PS(int *x, int *y);
