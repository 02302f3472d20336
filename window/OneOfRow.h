#pragma once

#include <vector>

class TComboBox;
class TComponent;
class TLabel;
class TTwoJumper;
struct OneOfFacts;

// A list kept in step with a row of jumpers of which one is fitted: the item chosen fits its
// jumper alone, a jumper clicked chooses its item, and a label says what the card itself uses
// a reserved entry for.
class OneOfRow {
public:
    struct Parts {
        TComboBox* list = nullptr;
        // Jumper k stands for item k.
        std::vector<TTwoJumper*> jumpers;
        TLabel* reserved = nullptr;
    };

    // The facts outlive the row.
    explicit OneOfRow(const OneOfFacts& facts)
        : facts_(&facts)
    {
    }

    void Bind(Parts parts) { parts_ = std::move(parts); }
    const std::vector<TTwoJumper*>& Jumpers() const { return parts_.jumpers; }

    void ListChanged();
    // The jumper's Tag is its item.
    void JumperClicked(const TComponent& jumper);
    // The row's panel is entered.
    void Entered();

private:
    const OneOfFacts* facts_;
    Parts parts_;
};
