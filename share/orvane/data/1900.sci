La figure représente trois interactions entre la
lumière et un atome à deux niveaux E1 < E2 (le
point noir indique le niveau occupé par l'atome,
avant et après ; les ondulations sont des photons).

Laquelle représente l'émission stimulée, processus
à la base du fonctionnement du laser ?



Un photon incident d'énergie E2 - E1 provoque la
désexcitation d'un atome du niveau E2 vers le
niveau E1 : un second photon est émis (émission
stimulée). Il a la même fréquence que l'incident.

Sa direction de propagation et sa phase sont,
par rapport à celles de l'incident :



Dans le milieu actif d'un laser, on note N1 et N2
les nombres d'atomes par unité de volume dans les
niveaux E1 < E2 de la transition laser. À
l'équilibre thermique, N1 est bien plus grand que
N2 et le milieu absorbe la lumière.

Pour qu'il l'amplifie, il faut une inversion de
population, c'est-à-dire :


Un laser impulsionnel, pompé par une lampe flash,
émet 20 impulsions par seconde ; chacune dure
delta t = 8,0 ns. Sa puissance moyenne est
Pm = 5,0 W.

Quelle est la puissance d'une impulsion pendant sa
brève durée (puissance crête) ?



La figure donne le schéma de principe d'un laser :
un milieu actif, pompé, est placé entre deux
miroirs parallèles distants de L = 30 cm. Ils
renvoient la lumière dans le milieu actif, qui
l'amplifie à chaque passage.

Donnée : c = 3,00.10^8 m/s.

Combien d'allers-retours la lumière fait-elle
entre les miroirs en 1,0 µs ?
Laser à rubis (figure) : le pompage porte les ions
chrome de E1 à E3 ; ils tombent très vite sur E2
sans émettre de lumière, en cédant de l'énergie
au cristal. La transition laser, de E2 à E1, émet
à lambda = 694 nm.

Données : h = 6,63.10^-34 J.s ; c = 3,00.10^8 m/s ;
1 eV = 1,60.10^-19 J.

Quelle énergie un ion cède-t-il au cristal ?
Un laser hélium-néon émet une radiation de
longueur d'onde lambda = 633 nm avec une puissance
P = 1,0 mW.

Données : h = 6,63.10^-34 J.s ; c = 3,00.10^8 m/s.

Combien de photons émet-il par seconde ?



Télémétrie laser : une brève impulsion, envoyée vers un
réflecteur déposé sur la Lune, revient sur Terre
2,56 s après son départ ; c = 3,00.10^8 m/s.
Le faisceau a un demi-angle d'ouverture alpha = 5,0 µrad
(angle petit : tan alpha = alpha) ; son diamètre au
départ est négligeable devant celui de la tache.

Quel est le diamètre de la tache lumineuse sur la Lune ?


La lumière émise par un laser a des propriétés
remarquables, qui expliquent ses nombreuses
applications (lecture des disques, chirurgie,
découpe, télémétrie...).

Laquelle de ces propriétés n'est PAS celle d'un
faisceau laser ?



Un pointeur laser de puissance P = 1,0 mW produit
un faisceau cylindrique de diamètre d = 1,0 mm.

Quelle est la puissance reçue par unité de surface
par un écran placé perpendiculairement au faisceau ?






A
B
C
jml






une seule est identique
les mêmes
quelconques
opposées






N1 > N2
N2 > N1
N1 = N2
jml






3,1.10^7 W
6,3.10^8 W
1,6.10^6 W
1,3.10^10 W






1,0.10^3
5,0
5,0.10^2
2,5.10^2






1,79 eV
0,46 eV
0,62 eV
4,04 eV






4,7.10^14
3,2.10^18
9,5.10^23
3,2.10^15






3,8 km
1,9 km
7,7 km
3,8.10^3 km






très monochromatique
très directif
cohérent
très divergent






320 W/m²
1 000 W/m²
1,3.10^3 W/m²
1,3 W/m²





