#pragma once

#include <vector>

class TEdit;
class TLabel;
class TTwoJumper;
struct CardFacts;

// A box for the card's base address kept in step with the row of jumpers that sets it: what is
// typed sets the jumpers, a jumper clicked writes the address its row now sets. The labels
// beside them say the address the card will really take, what else claims its ports, and which
// machine's ports are checked with the addresses still free.
class AddressRow {
public:
    struct Parts {
        TEdit* box = nullptr;
        // The row's jumpers, the lowest address bit first.
        std::vector<TTwoJumper*> jumpers;
        TLabel* actual = nullptr;
        TLabel* overlap = nullptr;
        TLabel* ports = nullptr;
    };

    // The card's facts outlive the row.
    explicit AddressRow(const CardFacts& card)
        : card_(&card)
    {
    }

    void Bind(Parts parts) { parts_ = std::move(parts); }
    const std::vector<TTwoJumper*>& Jumpers() const { return parts_.jumpers; }

    // The box's text changed, or the ports it is checked against.
    void BoxChanged();
    void JumperClicked();

private:
    const CardFacts* card_;
    Parts parts_;
};
