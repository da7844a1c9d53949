#include "calculator_notebooks.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include <QRect>
#include <QString>
#include <QStringList>
#include <QTabWidget>

#include "calculator_look.h"
#include "described_page.h"
#include "hand_placed_pages.h"
#include "notebook_pages.h"
#include "page_binder.h"
#include "pages/page.h"
#include "pages/page_groups.h"
#include "pages/page_list.h"

namespace {

// A notebook the window has always had: the tab it lies on ("" for the window itself), its
// designer name, the caption of the page it shows first, and its fixed place where it does not
// fill what it lies on.
struct NotebookLook {
    std::string_view holder;
    const char* name;
    std::string_view shownFirst;
    std::optional<QRect> place;
};

const std::vector<NotebookLook>& NotebookLooks() {
    static const std::vector<NotebookLook> looks = {
        {"", "TabbedNotebook1", kDistancesGroup, std::nullopt},
        {kConversionsGroup, "TabbedNotebook4", EquationOfTimePage().title, std::nullopt},
        {kLawsGroup, "TabbedNotebook3", GravitationalAccelerationPage().title, std::nullopt},
        {kDistancesGroup, "TabbedNotebook2", TrigonometricPage().title, std::nullopt},
        // Placed by its tab's own layout.
        {OnlyDistancePage().within.caption, "TabbedNotebook5", ApparentAndModulusPage().title,
         std::nullopt},
    };
    return looks;
}

// The look of the notebook on the tab `holder`: one of the window's own, else a notebook named
// after its tab ("SternphysikSeiten") that fills its tab and shows its first page.
NotebookLook LookOf(std::string_view holder) {
    for (const NotebookLook& look : NotebookLooks()) {
        if (look.holder == holder) {
            return look;
        }
    }
    return {holder, nullptr, {}, std::nullopt};
}

QString NameOf(const NotebookLook& look) {
    if (look.name != nullptr) {
        return QString::fromLatin1(look.name);
    }
    QString name;
    for (const QChar character : QString::fromUtf8(look.holder)) {
        if (character.isLetterOrNumber()) {
            name += character;
        }
    }
    return name + QStringLiteral("Seiten");
}

// A notebook on `parent` with a tab for each caption, placed as its look says.
QTabWidget* AddNotebookOf(QWidget* parent, std::string_view holder,
                          const std::vector<std::string_view>& captions, bool placedByTab) {
    const NotebookLook look = LookOf(holder);
    QStringList texts;
    int shownFirst = 0;
    for (std::size_t index = 0; index < captions.size(); ++index) {
        texts << QString::fromUtf8(captions[index]);
        if (captions[index] == look.shownFirst) {
            shownFirst = static_cast<int>(index);
        }
    }
    const QByteArray name = NameOf(look).toLatin1();
    QTabWidget* notebook = AddNotebook(parent, name.constData(), texts, shownFirst);
    if (look.place) {
        notebook->setGeometry(*look.place);
    } else if (!placedByTab) {
        FillWith(parent, notebook);
    }
    return notebook;
}

std::vector<const PageDescription*> PagesWhere(auto test) {
    std::vector<const PageDescription*> pages;
    for (const PageDescription& page : CalculatorPages()) {
        if (test(page)) {
            pages.push_back(&page);
        }
    }
    return pages;
}

// The page's controls, made when it is first shown, and the binder of its calculation.
void BuildWhenShown(NotebookPages& pages, QWidget* widget, const PageDescription& page) {
    pages.BuildWhenShown(widget, [&page](QWidget* shown) {
        if (PageLayout layout = HandPlacedLayout(page)) {
            layout(shown);
        } else {
            LayOutFromDescription(page, *shown);
        }
        new PageBinder(page, *shown);
    });
}

// The tab of sub-pages: its notebook, placed by the tab's own layout where it has one, and the
// sub-pages in it.
void AddSubPages(NotebookPages& pages, QWidget* tabPage, const PageTab& tab) {
    const std::vector<const PageDescription*> subPages =
        PagesWhere([&](const PageDescription& page) { return page.within.key == tab.key; });
    std::vector<std::string_view> captions;
    for (const PageDescription* page : subPages) {
        captions.push_back(page->title);
    }
    QTabWidget* notebook = AddNotebookOf(tabPage, tab.caption, captions, true);
    if (!LayOutSubPageTab(tab, tabPage, notebook)) {
        FillWith(tabPage, notebook);
    }
    for (std::size_t index = 0; index < subPages.size(); ++index) {
        BuildWhenShown(pages, notebook->widget(static_cast<int>(index)), *subPages[index]);
    }
}

void AddGroup(NotebookPages& pages, QWidget* groupPage, std::string_view group) {
    const std::vector<const PageDescription*> ofGroup =
        PagesWhere([&](const PageDescription& page) { return page.group == group; });
    std::vector<PageTab> tabs;
    std::vector<std::string_view> captions;
    for (const PageDescription* page : ofGroup) {
        const PageTab tab = TabOf(*page);
        if (captions.empty() || captions.back() != tab.caption) {
            tabs.push_back(tab);
            captions.push_back(tab.caption);
        }
    }
    QTabWidget* notebook = AddNotebookOf(groupPage, group, captions, false);
    for (std::size_t index = 0; index < tabs.size(); ++index) {
        QWidget* tabPage = notebook->widget(static_cast<int>(index));
        const auto page = std::find_if(ofGroup.begin(), ofGroup.end(), [&](const auto* page) {
            return TabOf(*page).key == tabs[index].key;
        });
        if ((*page)->within.Empty()) {
            BuildWhenShown(pages, tabPage, **page);
        } else {
            AddSubPages(pages, tabPage, tabs[index]);
        }
    }
}

// The notebook on `parent` whose tab has this caption, turned to it; its tab's widget.
QWidget* TurnTo(QWidget* parent, std::string_view caption) {
    for (QTabWidget* notebook : parent->findChildren<QTabWidget*>()) {
        if (notebook->parentWidget() != parent) {
            continue;
        }
        for (int index = 0; index < notebook->count(); ++index) {
            if (notebook->tabText(index) == QString::fromUtf8(caption)) {
                notebook->setCurrentIndex(index);
                return notebook->widget(index);
            }
        }
    }
    return nullptr;
}

} // namespace

CalculatorNotebooks AddCalculatorNotebooks(QWidget* parent) {
    std::vector<std::string_view> groups;
    for (const PageDescription& page : CalculatorPages()) {
        if (std::find(groups.begin(), groups.end(), page.group) == groups.end()) {
            groups.push_back(page.group);
        }
    }
    QTabWidget* outermost = AddNotebookOf(parent, "", groups, false);
    auto* pages = new NotebookPages(*outermost);
    for (std::size_t index = 0; index < groups.size(); ++index) {
        AddGroup(*pages, outermost->widget(static_cast<int>(index)), groups[index]);
    }
    pages->Follow();
    return {outermost, pages};
}

QWidget* ShowCalculatorPage(QTabWidget& outermost, const PageDescription& page) {
    for (int index = 0; index < outermost.count(); ++index) {
        if (outermost.tabText(index) != QString::fromUtf8(page.group)) {
            continue;
        }
        outermost.setCurrentIndex(index);
        QWidget* shown = TurnTo(outermost.widget(index), TabOf(page).caption);
        if (shown != nullptr && !page.within.Empty()) {
            shown = TurnTo(shown, page.title);
        }
        return shown;
    }
    return nullptr;
}
