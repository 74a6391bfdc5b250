Lors d'un titrage, on verse progressivement la solution
titrante dans un volume connu de solution à titrer.
La réaction support du titrage est rapide et totale.

Que peut-on dire à l'équivalence ?





On titre V1 = 10,0 mL d'acide chlorhydrique par une
solution d'hydroxyde de sodium de concentration
C2 = 0,100 mol/L avec le montage ci-contre.

Réaction : H3O+ + HO- -> 2 H2O. Volume équivalent :
VE = 12,5 mL.

Quelle est la concentration C1 de l'acide ?


Dosage par étalonnage : on mesure la conductivité de
solutions de chlorure de sodium de concentrations
connues, et l'on trace la droite ci-contre.

Une eau salée, dans les mêmes conditions, a une
conductivité sigma = 0,38 mS/cm.

Quelle est sa concentration en chlorure de sodium ?


Une solution de diiode de concentration
C1 = 2,0.10^-4 mol/L a une absorbance A1 = 0,50 à une
longueur d'onde donnée, dans une cuve de 1,0 cm.

Une solution de diiode inconnue a, dans les mêmes
conditions, une absorbance A = 0,30.
Loi de Beer-Lambert : A = k.C. Quelle est sa concentration ?



On dilue 10 fois une solution de Lugol (diiode dissous
dans l'iodure de potassium). On titre 10,0 mL de la
solution diluée par le thiosulfate de sodium à
1,0.10^-2 mol/L : la décoloration a lieu pour 12,0 mL.
I2 + 2 S2O3 2- -> 2 I- + S4O6 2-

Quelle est la concentration en diiode du Lugol ?



Lors d'un titrage colorimétrique, on fait d'abord un
titrage rapide, en versant la solution titrante par
millilitres, puis un titrage précis, où l'on verse goutte
à goutte au voisinage de l'équivalence.

Quel est le but du titrage rapide ?




On dilue 10 fois un sérum physiologique (solution de
chlorure de sodium). On titre 10,0 mL de la solution
diluée par le nitrate d'argent à 2,0.10^-2 mol/L, en
suivant la conductivité (ci-contre) : Ag+ + Cl- -> AgCl
M(Na) = 23,0 g/mol ; M(Cl) = 35,5 g/mol.
Quelle est la concentration massique du sérum en
chlorure de sodium ?



La courbe ci-contre est celle du titrage de 10,0 mL
d'acide éthanoïque par la soude à 0,100 mol/L.
Un élève refait ce titrage avec l'hélianthine (zone de
virage de 3,1 à 4,4) et s'arrête quand elle a viré, à
pH = 4,4.

Quelle concentration d'acide trouve-t-il ?



Un déboucheur pour évier est une solution concentrée
d'hydroxyde de sodium. On le dilue 100 fois, puis on
titre 10,0 mL de la solution diluée par l'acide
chlorhydrique à 0,050 mol/L : VE = 12,4 mL.

Quelle est la concentration en hydroxyde de sodium du
déboucheur ?



Avant un titrage pH-métrique, on ajoute environ
50 mL d'eau distillée à la prise d'essai de 10,0 mL,
pour que les électrodes soient bien immergées.

Par rapport au titrage sans eau ajoutée, le volume
équivalent :





les réactifs sont épuisés
les volumes sont égaux
le pH vaut toujours 7
le titrant est en excès






0,125 mol/L
0,0800 mol/L
1,25 mol/L
0,250 mol/L






6,0 mmol/L
0,38 mmol/L
3,0 mmol/L
1,5 mmol/L






3,3.10^-4 mol/L
0,60 mol/L
6,0.10^-5 mol/L
1,2.10^-4 mol/L






6,0.10^-3 mol/L
0,12 mol/L
6,0.10^-2 mol/L
1,2.10^-2 mol/L






accélérer la réaction
encadrer le volume équivalent
étalonner la burette
rincer la verrerie






0,90 g/L
5,5 g/L
0,15 g/L
9,0 g/L






0,03 mol/L
0,10 mol/L
0,30 mol/L
0,05 mol/L






0,062 mol/L
4,0 mol/L
6,2 mol/L
0,62 mol/L






est inchangé
est multiplié par 6
est divisé par 6
jml





