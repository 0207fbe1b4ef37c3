// The program's windows: each created once at start-up, in a fixed order, the title window
// first, from one registration table; shown, shown modally or hidden by its form. A window
// reaches another only through here, by its form or by a service it offers (Services.h), and
// never includes another window's header.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace plio {

class Fenetre;
struct Contexte;

// In creation order (there is no eighth form).
enum class Forme {
    TForm1,
    TForm2,
    TForm3,
    TForm4,
    TForm5,
    TForm6,
    TForm7,
    TForm9,
    TForm10,
    TForm11,
    TForm12,
    TForm13,
    TForm14,
    TForm15,
    Tform16,
    TForm17,
    TForm18,
    TForm19,
    TForm20,
};

class Navigateur {
public:
    explicit Navigateur(Contexte& contexte);
    ~Navigateur();
    Navigateur(const Navigateur&) = delete;
    Navigateur& operator=(const Navigateur&) = delete;

    // Creates every window of the registration table in order; the title window's creation
    // fixes the folders and reads the language, so it comes first.
    void CreeFenetres();

    Fenetre& Obtient(Forme forme) const;
    // In creation order.
    std::vector<Fenetre*> Toutes() const;

    void Affiche(Forme forme);
    void Cache(Forme forme);
    bool Visible(Forme forme) const;
    // Shows the window modally and returns once it is hidden.
    void AfficheModale(Forme forme);
    // Hides a window and shows the title window again.
    void RetourTitre(Fenetre& depuis);

    // Every window's texts in the current language, after a language switch.
    void FaitLangue();

    // The window that offers a service (Services.h); there is always one.
    template <class Service> Service& Offre() const
    {
        for (Fenetre* fenetre : Toutes())
            if (auto* service = dynamic_cast<Service*>(fenetre)) return *service;
        ServiceAbsent();
    }

    // Replaces the modal loop: the tests play the user's part in the window instead.
    std::function<void(Forme)> boucleModale;

private:
    [[noreturn]] static void ServiceAbsent();

    Contexte& contexte;
    std::vector<std::unique_ptr<Fenetre>> fenetres; // by Forme
};

} // namespace plio
