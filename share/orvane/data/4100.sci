Une réaction chimique peut servir de support à un
titrage si elle est rapide, totale et unique.

Lequel de ces mélanges, réalisé à 25 °C, donne une
réaction qui ne peut pas servir de support à un titrage ?





On titre V1 = 10,0 mL d'acide chlorhydrique (acide
fort) par une solution d'hydroxyde de sodium de
concentration C2 = 0,100 mol/L, avec le montage
ci-contre. Réaction : H3O+ + HO- -> 2 H2O.
Volume équivalent : VE = 12,5 mL.

Quel était le pH de l'acide avant le titrage ?



Dosage par étalonnage : on mesure la conductivité de
solutions de chlorure de sodium de concentrations
connues, et l'on trace la droite ci-contre.
Une eau saumâtre est diluée 100 fois ; dans les
mêmes conditions, la solution diluée a une
conductivité sigma = 0,38 mS/cm.
Quelle est la concentration en NaCl de l'eau saumâtre ?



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
à goutte dans la zone où la couleur doit changer.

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



Le dioxyde de soufre SO2 d'un vin est titré par le
diiode, en présence d'empois d'amidon :
SO2 + I2 + 2 H2O -> SO4 2- + 2 I- + 4 H+
On titre 20,0 mL de vin par le diiode à
5,0.10^-3 mol/L : la teinte bleue apparaît pour 6,4 mL.
Donnée : M(SO2) = 64 g/mol.
Quelle est la concentration massique du vin en SO2 ?



Avant un titrage pH-métrique, on ajoute environ
50 mL d'eau distillée à la prise d'essai de 10,0 mL,
pour que les électrodes soient bien immergées.

Par rapport au titrage sans eau ajoutée, le volume
équivalent :





ions H3O+ + ions HO-
acide éthanoïque + éthanol
ions Ag+ + ions Cl-
diiode + ions thiosulfate






1,1
1,0
3,9
0,90






0,30 mol/L
3,0.10^-3 mol/L
0,83 mol/L
3,8.10^-2 mol/L






3,3.10^-4 mol/L
0,60 mol/L
1,2.10^-4 mol/L
6,0.10^-5 mol/L






6,0.10^-3 mol/L
6,0.10^-2 mol/L
0,12 mol/L
1,2.10^-2 mol/L






accélérer la réaction
étalonner la burette
rincer la verrerie
situer l'équivalence






9,0 g/L
0,90 g/L
5,5 g/L
0,15 g/L






0,10 mol/L
0,30 mol/L
0,03 mol/L
0,05 mol/L






1,6.10^-3 g/L
1,0 g/L
5,1.10^-2 g/L
0,10 g/L






est inchangé
est multiplié par 6
est divisé par 6
jml





