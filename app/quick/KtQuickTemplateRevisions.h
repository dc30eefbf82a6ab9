#pragma once
// Qt's control templates and items declare many properties with revisions (2.x, 6.x) above this
// module's version 1.0 (placeholderTextColor, padding, policy, minimumSize, the insets, palette...).
// QML offers a base class's revisioned properties only up to the revision at which the importing
// module registers that base class, and a module of major version 1 cannot register revisions of
// major 2 or 6 through the usual marks. So the bases of the module's control roots are registered
// once more, anonymously, in com.halvern.kettara 1.0 at revision 6.4: every header of such a root
// includes this one, and the registration happens while the program (or a test) starts, before any
// QML is read.

namespace ktquick {

bool registerTemplateRevisions();

inline const bool templateRevisionsRegistered = registerTemplateRevisions();

} // namespace ktquick
