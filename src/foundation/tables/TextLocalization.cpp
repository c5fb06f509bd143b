/*
 * Finds the label once, keeps it, and writes the text numbered `TextIndex` into it.
 */
#include "foundation/tables/TextLocalization.h"

#include "foundation/tables/TableDataManager.h"
#include "platform/draw/Label.h"

namespace crumbtrail {

void TextLocalization::Localize() {
    if (!Text) Text = Object().Get<Label>();
    if (Text) Text->SetText(LocalText(TextIndex));
}

}  // namespace crumbtrail
