Pour préparer une solution fille par dilution, on doit
prélever très exactement 10,0 mL de la solution mère.

On utilise pour cela la verrerie représentée ci-contre,
munie d'une propipette, remplie jusqu'au trait de sa tige.

Quel est le nom de cette verrerie ?



On prélève 10,0 mL d'une solution de sulfate de cuivre
à C0 = 0,10 mol/L, que l'on dilue dans une fiole jaugée
de 50,0 mL. On prélève ensuite 10,0 mL de cette
solution, que l'on dilue dans une fiole jaugée
de 100,0 mL.

Quelle est la concentration de la solution finale ?



La burette contient du nitrate d'argent à
C = 5,00.10^-2 mol/L ; elle était réglée au zéro.
On en verse dans un bécher, puis on lit le volume,
l'œil à la hauteur du bas du ménisque.
La figure montre une partie agrandie de la burette
(graduations en mL, zéro en haut).
Quelle quantité d'ions Ag+ a-t-on versée ?



Pour accélérer une synthèse sans perdre de matière, on
réalise le chauffage à reflux représenté ci-contre.

Quel est le rôle de l'élément repéré par le chiffre 1
(réfrigérant à boules parcouru par de l'eau froide) ?





On extrait le diiode d'une solution aqueuse avec un
solvant organique non miscible à l'eau, de densité
inconnue. Le diiode y est bien plus soluble que dans
l'eau ; dissous dans ce solvant, il est violet.
Après décantation (ci-contre), on ajoute quelques gouttes
d'eau : elles traversent la phase supérieure et se
mêlent à la phase inférieure.
Où est la phase organique et quelle est sa teinte ?


On dispose d'une solution mère à C0 = 0,500 mol/L,
de pipettes jaugées de 5,0, 10,0 et 25,0 mL et de
fioles jaugées de 50,0, 100,0 et 250,0 mL.
On veut une solution fille à C = 2,50.10^-2 mol/L,
préparée avec une seule pipette et une seule fiole.

Quelle pipette et quelle fiole faut-il choisir ?



On prépare V = 250,0 mL de solution de sulfate de
cuivre de concentration C = 0,100 mol/L à partir du
solide pentahydraté CuSO4,5H2O.

Données : M(CuSO4,5H2O) = 249,7 g/mol ;
M(CuSO4) = 159,6 g/mol.
Quelle masse de solide faut-il peser ?



À la fin d'une synthèse, on sépare les cristaux du
liquide par filtration sous pression réduite, sur un
Büchner. On les rince ensuite sur le filtre avec un
peu de solvant glacé.

Pourquoi le solvant de rinçage doit-il être glacé ?




On analyse un produit par chromatographie sur couche
mince : sur la plaque ci-contre, le front du solvant est
à 8,0 cm de la ligne de dépôt, la tache à 3,0 cm.
On refait l'analyse dans les mêmes conditions sur une
plaque plus courte : le front s'arrête à 6,4 cm du dépôt.

À quelle distance de la ligne de dépôt est la tache ?



On a obtenu par synthèse des cristaux d'acide
benzoïque, que l'on a séchés à l'étuve.

Pour vérifier leur pureté, on mesure leur température
de fusion (122 °C dans les tables pour le corps pur).

Quel appareil utilise-t-on ?




pipette jaugée
pipette graduée
burette
éprouvette






0,020 mol/L
2,0.10^-3 mol/L
6,7 mmol/L
0,010 mol/L






6,20.10^-4 mol
0,630 mol
6,30.10^-4 mol
6,70.10^-4 mol






refroidir le mélange du ballon
évacuer les vapeurs formées
condenser les vapeurs
éviter les surchauffes






en bas, violette
en haut, violette
en haut, incolore
en bas, incolore






5,0 mL et 100,0 mL
10,0 mL et 100,0 mL
25,0 mL et 50,0 mL
10,0 mL et 50,0 mL






25,0 g
3,99 g
62,4 g
6,24 g






pour les sécher vite
pour ne pas les dissoudre
pour filtrer plus vite
pour refroidir la fiole






3,8 cm
3,0 cm
2,4 cm
4,0 cm






une étuve
un banc Kofler
un pH-mètre
un densimètre





